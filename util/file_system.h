// The two questions the path routines ask of the file system, on UTF-8 paths;
// CMake picks one implementation per system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pathUtil::fileSystem {

// The size of the regular file `path` names, links followed; nothing for a
// folder, a device, anything else that is not a regular file, or a failure.
std::optional<std::uint64_t> regularFileSize(const std::string &path) noexcept;

// Whether `path` opens for reading and is not a folder. Nothing is read,
// created or changed; the open does not wait.
bool opensForReading(const std::string &path) noexcept;

} // namespace pathUtil::fileSystem
