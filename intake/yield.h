// The intake loop's yield to pending events.
#pragma once

namespace intake {

// Handles every event that waits; when none waits, sleeps until the next one
// arrives rather than spinning. Whatever posts a drop notification wakes it.
void yieldToPendingEvents();

} // namespace intake
