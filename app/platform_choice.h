// Which of the toolkit's window-system platforms the program runs on, chosen
// before the toolkit starts and only when the user has not chosen one.
#pragma once

#include <string>

namespace toolkit {

// The platform for these environment values (null or empty when unset):
// offscreen without any display, so the program still converts; X11 whenever
// an X display is there, also through XWayland on a Wayland desktop, where a
// window could neither place itself nor keep off the task bar; empty to leave
// the choice to the toolkit (a user's own choice, or Wayland alone).
std::string platformFor(const char *chosen, const char *xDisplay, const char *waylandDisplay);

// Sets QT_QPA_PLATFORM to what platformFor gives for the process's environment.
void choosePlatform();

} // namespace toolkit
