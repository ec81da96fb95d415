// Writes a finished page to its file so that the file is either the whole new
// page or, after any failure, exactly what stood there before.
#pragma once

#include <string>

namespace quenby {

// Writes to a temporary file beside the target and renames it over the target,
// keeping a replaced file's permissions; a symbolic link is followed and kept.
// Throws Failure naming the path and the reason; the temporary file is removed.
void writePageFile(const std::string &outPath, const std::string &bytes);

} // namespace quenby
