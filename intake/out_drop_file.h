// Takes the names out of one drop: every name into the host's list, each in
// turn as the input path so that the last one stays, then releases the drop.
#pragma once

#include "intake/intake_host.h"

namespace intake {

// A drop holds at most this many names; one more is a failure.
inline constexpr int DROP_NAME_COUNT = 11;
// The buffer a name is asked into: the name, at most one byte less, and a zero byte.
inline constexpr platform::UINT NAME_BUFFER_SIZE = 2048;

// Reads the drop in the host's drop handle. Throws quenby::Failure for a drop
// of more than DROP_NAME_COUNT files, and for a name that does not fit the
// buffer whole or that holds a NUL, before the drop is released and before
// any name is posted. Posting stops at the first empty name.
void outDropFile(IntakeHost &host);

} // namespace intake
