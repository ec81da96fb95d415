// Which screens a person may see this run on, in the order they are tried:
// chosen from the environment alone (a variable set, a socket present),
// before any toolkit library is loaded, so that a run nobody watches never
// pays for the toolkit. Whether a screen can really be used only the toolkit
// can tell, and the launcher lets it try.
#pragma once

#include <string>
#include <vector>

namespace launcher::screen {

// The entries of a QT_QPA_PLATFORM list as the toolkit reads it: split at
// ';', empty entries dropped, nothing trimmed.
std::vector<std::string> platformList(const std::string &chosen);

// The plugin an entry names, as the toolkit looks it up: the part before the
// options, in lower case ("Offscreen:fontconfig" gives "offscreen").
std::string pluginOf(const std::string &platform);

// Whether the platform named so (options and all) shows a window to a
// person: a desktop's display, or the machine's own screen driven directly.
// Everything else (offscreen, minimal, vnc, a Vulkan-only screen that shows
// no widgets, a name the toolkit does not know) is shown to nobody.
bool platformIsAttended(const std::string &platform);

// The environment's values that decide (null or empty when unset).
struct Desktop {
    const char *chosen = nullptr; // QT_QPA_PLATFORM
    const char *xDisplay = nullptr;
    const char *waylandDisplay = nullptr;
    const char *runtimeFolder = nullptr; // XDG_RUNTIME_DIR, where Wayland's sockets lie
};

struct Choice {
    // The platforms to try, in order, each as QT_QPA_PLATFORM would give it.
    std::vector<std::string> platforms;
    // A screen a person sees was named, so going without one is worth a note.
    bool named = false;
};

// The user's own list where one is set (its attended entries, in its order),
// else X11 whenever an X display is there (also through XWayland on a
// Wayland desktop, where the window can place itself and keep off the task
// bar), then Wayland. A Wayland entry whose socket is missing is left out; a
// list ends at a platform that shows nobody, where the toolkit would stop.
Choice chooseScreen(const Desktop &desktop);
Desktop desktopOfThisProcess();

} // namespace launcher::screen
