// The queue of our own that drop notifications wait in until PeekMessageA
// takes them, and the store of dropped names behind the drop handles. The
// drop target posts here; tests may post here directly.
#pragma once

#include "platform/platform.h"

#include <string>
#include <vector>

namespace platform {

// Keeps `names` (bytes as the file system spells them) under a new drop
// handle, which DragQueryFileA reads and DragFinish releases.
HDROP storeDrop(std::vector<std::string> names);

// Queues `msg` for PeekMessageA and wakes the event dispatcher, so that a
// yield waiting for events returns and the next peek finds it.
void postMessage(const MSG &msg);

} // namespace platform
