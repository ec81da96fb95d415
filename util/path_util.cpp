#include "util/path_util.h"

#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace pathUtil {

namespace {

constexpr const char *separators = "\\/";

bool isSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

// The C calls stop at the first NUL byte and would name a different file than the text does.
bool holdsNul(const std::string &path)
{
    return path.find('\0') != std::string::npos;
}

} // namespace

std::string addBackslash(std::string &path)
{
    if (path.empty())
        return {};
    const auto lastKept = path.find_last_not_of(' ');
    path.erase(lastKept == std::string::npos ? 0 : lastKept + 1);
    if (!path.empty() && isSeparator(path.back()))
        return path;
    const auto lastSeparator = path.find_last_of(separators);
    return path + (lastSeparator == std::string::npos ? '\\' : path[lastSeparator]);
}

std::int32_t fileSize(const std::string &path) noexcept
{
    if (path.empty() || holdsNul(path))
        return -1;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    if (info.st_size < 0 || info.st_size > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(info.st_size);
}

std::string fileExt(const std::string &text)
{
    const auto dot = text.rfind('.');
    return dot == std::string::npos ? std::string{} : text.substr(dot + 1);
}

std::string fileName(const std::string &text)
{
    if (text.empty() || isSeparator(text.back()))
        return {};
    const auto lastSeparator = text.find_last_of(separators);
    return lastSeparator == std::string::npos ? std::string{} : text.substr(lastSeparator + 1);
}

std::int16_t canOpen(std::string &path) noexcept
{
    if (path.empty())
        return 0;
    if (isSeparator(path.back()))
        path.pop_back();
    if (path.empty() || holdsNul(path))
        return 0;
    // Without O_NONBLOCK a FIFO would wait for a writer; without O_NOCTTY opening a terminal could
    // make it ours.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return 0;
    // A folder opens read-only here, but it is not a file one can read.
    struct stat info {};
    const bool readable = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return readable ? 1 : 0;
}

} // namespace pathUtil
