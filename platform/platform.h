// The system calls the window's logic makes, under the names and arguments of
// the system it was written for. The build puts one system's declarations on
// the include path (platform/linux or platform/windows), so that the logic
// names them alike everywhere: the types and calls in namespace platform, and
// the message and flag constants that the system's own headers make macros
// unqualified.
#pragma once

#include "platform_calls.h"
