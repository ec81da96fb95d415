// Writes a message of the program, one line, to standard error in the
// character set the terminal reads there.
#pragma once

#include <string>

namespace toolkit {

// `message` is UTF-8; it is written whole, a NUL or a quoted byte included,
// then a line end, and flushed.
void writeToStandardError(const std::string &message);

} // namespace toolkit
