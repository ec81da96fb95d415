// The system calls of the path helpers, one file per system, picked by CMake.
#pragma once

#include <cstdint>
#include <string>

namespace pathUtil::probe {

// Size of the regular file `path` names, links followed; -1 for any failure
// and for anything that is not a regular file.
std::int64_t regularFileSize(const std::string &path) noexcept;

// Whether `path` opens for reading and is not a folder. Nothing is read,
// created or changed; the open does not wait.
bool opensForReading(const std::string &path) noexcept;

} // namespace pathUtil::probe
