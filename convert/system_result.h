// What a call to the operating system gives back, and the reason a message
// gives for the system's code when it failed.
#pragma once

#include "convert/error_reasons.h"

namespace quenby::sys {

// The code of a failed call as the system gives it: errno on POSIX systems,
// GetLastError's value on Windows. 0 is no failure.
using ErrorCode = int;

// Which reason a message gives for a code; Reason::unknown names the code.
msg::Reason reasonOf(ErrorCode code);

// What every call to the system gives back: what it found or made, and the system's
// code for why it failed, 0 when it did not.
template <typename Value> struct Result {
    Value value{};
    ErrorCode error = 0;
    bool failed() const { return error != 0; }
};

} // namespace quenby::sys
