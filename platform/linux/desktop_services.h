// Keeps the desktop's optional services from holding the program: each is
// left out for this process where it would only make the program wait.
#pragma once

namespace platform {

// Call once, before the toolkit's application is made and before any thread
// starts: it changes this process's environment, and only that.
void leaveOutSilentDesktopServices();

} // namespace platform
