// Sets this process up for the desktop's services: the sound server is told
// what the sounds are, and a service that would only make the program wait is
// left out.
#pragma once

namespace platform {

// What the sounds are to the desktop's sound server: event sounds, which the
// desktop's volume and switch for them govern.
inline constexpr char kSoundRole[] = "event";

// Call once, before the toolkit's application is made and before any thread
// starts: it changes this process's environment, and only that.
void prepareForTheDesktop();

} // namespace platform
