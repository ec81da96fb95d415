// Views of files on a POSIX system, guarded against the file being cut short.
#pragma once

#include "convert/mapped_file.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quenby::sys {

// The first `size` bytes of the file open at `fd`, or null where the system
// will not view it or too many views are alive.
std::unique_ptr<MappedBytes> viewOf(int fd, std::uint64_t size);

// The system's error code where some of `bytes` lie in a view that reads as
// zeros since its file lost them, 0 elsewhere. Unlike lossIn, it does not ask
// the file again: it says only what a read so far has met.
int zeroedIn(std::string_view bytes);

} // namespace quenby::sys
