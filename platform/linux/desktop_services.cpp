// What this process tells the desktop's services before the toolkit starts.
// The sound server learns the sounds' role with the connection SDL makes. A
// utility that keeps no state has nothing to tell a session manager, so that
// connection is never opened. Whatever else a service does, the launcher
// bounds the outcome (program/linux/window_supervisor.h).
#include "platform/linux/desktop_services.h"

#include <cstdlib>

namespace platform {

void prepareForTheDesktop()
{
    // SDL passes the role on to PipeWire itself, but not to a PulseAudio
    // server, which reads it from the client's properties; a role the user
    // set stays.
    ::setenv("PULSE_PROP_media.role", kSoundRole, 0);
    ::unsetenv("SESSION_MANAGER");
}

} // namespace platform
