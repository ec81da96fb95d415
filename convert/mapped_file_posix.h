// Views of files on a POSIX system, guarded against the file being cut short.
#pragma once

#include "convert/mapped_file.h"

#include <cstdint>
#include <memory>

namespace quenby::sys {

// The first `size` bytes of the file open at `fd`, or null where the system
// will not view it or too many views are alive.
std::unique_ptr<MappedBytes> viewOf(int fd, std::uint64_t size);

} // namespace quenby::sys
