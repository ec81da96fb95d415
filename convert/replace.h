// Putting a file's new bytes in place of the old ones in one step that
// cannot leave half a file; CMake picks one implementation per system
// (replace_posix.cpp or replace_windows.cpp).
#pragma once

#include "convert/system_result.h"

#include <span>
#include <string>
#include <string_view>

namespace quenby::sys {

// The step of replacing a file that failed.
enum class ReplaceStep {
    temporary, // the temporary file could not even be made: the folder is to blame
    file,      // the file could not be written or put in place
};

// A file's bytes as the pieces they are written in, one after another.
using Pieces = std::span<const std::string_view>;

// Writes `bytes` into a temporary file in the folder of `target`, flushes it
// to the disk and puts it in place of `target` in one step, so that `target`
// is the whole new file or, after any failure, exactly what stood there; no
// temporary file is left behind. A file the caller may not write, or one
// marked read-only, is kept and refused. A replaced file's permissions stay
// as they were (without setuid, setgid or sticky bits where the system has
// them), and so do its owner, group, access control list and other extended
// attributes where the system lets them; a new file is made as any new file
// in its folder is.
Result<ReplaceStep> replaceFile(const std::string &target, Pieces bytes);

// Where the system has files without a name, the temporary file is one; with
// false it always has a name, as on a file system without them (tests take
// that way on purpose). No effect where the system has no such files.
void allowUnnamedTemporaryFiles(bool allowed);

} // namespace quenby::sys
