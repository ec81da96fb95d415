// The path routines' questions on a POSIX system: paths are bytes as they stand.
#include "util/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pathUtil::fileSystem {
namespace {

// A NUL would end the path early, and so name another file.
bool holdsNul(const std::string &path)
{
    return path.find('\0') != std::string::npos;
}

} // namespace

std::optional<std::uint64_t> regularFileSize(const std::string &path) noexcept
{
    struct stat info {};
    if (holdsNul(path) || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool opensForReading(const std::string &path) noexcept
{
    if (holdsNul(path))
        return false;
    // Without O_NONBLOCK a FIFO would wait for a writer; without O_NOCTTY opening a terminal could
    // make it ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // A folder opens read-only here, but it is not a file one can read.
    struct stat info {};
    const bool readable = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return readable;
}

} // namespace pathUtil::fileSystem
