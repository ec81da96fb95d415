// The drop intake loop: registers the host's window as a drop target, then
// turn by turn yields to pending events, takes the next drop notification for
// the window and handles it: names, focus, progress start, conversion.
#pragma once

#include "intake/intake_host.h"

#include <functional>

namespace intake {

// Asked before every turn; the loop returns once it gives false.
using KeepGoing = std::function<bool()>;

// Without `keepGoing` (as the program runs it) the loop never returns: every
// other handler of the program runs inside its yield. Drops are handled one at
// a time, each to its end, in the order they were posted.
void runIntakeLoop(IntakeHost &host, const KeepGoing &keepGoing = {});

} // namespace intake
