// The read step: fills the map lines and the staging slots from a map file.
#pragma once

#include "convert/working_state.h"

#include <cstdio>
#include <string>

namespace quenby {

// Starts from a fresh state, then reads the file at `path` (bytes, used as they
// stand). Throws Failure for a file that cannot be opened or is not a regular
// file, for more than 101 lines, for more than 13 rectangle lines, and when
// the memory does not hold the file's lines.
void readMapFile(const std::string &path, WorkingState &state);

// The same on an open stream; `path` only names the file in failures.
// LF and CR LF end a line, and so does a CR that ends the file; a last line
// without a line end is read.
void readMapStream(std::FILE *stream, const std::string &path, WorkingState &state);

} // namespace quenby
