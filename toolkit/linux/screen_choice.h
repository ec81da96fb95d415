// Which screen, if any, a person sees this run on: the platform the window
// would start on and whether it can be reached, decided from the environment
// and a look at the display before any toolkit library is loaded, so that a
// run nobody watches never pays for the toolkit.
#pragma once

#include <string>

namespace toolkit::screen {

// The platform to start for these environment values (null or empty when
// unset): the user's own choice first (the first entry of a list), else X11
// whenever an X display is there (also through XWayland on a Wayland
// desktop), else Wayland; empty without any display.
std::string platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay);

// Whether the platform named so (options and all) shows a window to a
// person: a desktop's display, or the machine's own screen driven directly.
// Everything else (offscreen, minimal, vnc, a Vulkan-only screen that shows
// no widgets, a plugin unknown here) is shown to nobody.
bool platformIsAttended(const std::string &platform);

// The plugin's name without its options ("offscreen:fontconfig" gives "offscreen").
std::string pluginOf(const std::string &platform);

enum class Reach { Answers, CannotBeReached, AskTheToolkit };

// Looks at the display the platform names without loading the toolkit: an
// X server or a Wayland compositor answers or not; a screen the toolkit
// drives itself (a frame buffer, a DRM device) can only be told by the
// toolkit. An X connection that answered is held until closeDisplayProbe().
Reach reachOf(const std::string &platform);

// Lets go of the display connection that reachOf() opened; call it once the
// toolkit has its own: an X server that is started for its first client, as
// XWayland is, ends again when its last client leaves.
void closeDisplayProbe();

struct Choice {
    std::string platform; // put into QT_QPA_PLATFORM where the program chose it
    bool attended = false;
    bool unreachable = false; // a display was named but cannot be reached
};

// The choice for this process's environment. `toolkitStarts` is asked only
// for a screen the toolkit must try itself; it gives whether it started.
Choice chooseScreen(bool (*toolkitStarts)(const std::string &platform));

} // namespace toolkit::screen
