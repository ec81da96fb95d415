#include "convert/page_file.h"

#include "convert/failure.h"
#include "convert/messages.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenby {
namespace {

[[noreturn]] void fail(const std::string &outPath, int error)
{
    throw Failure(msg::cannotWritePage(outPath, error));
}

// A page written through a link lands where the link points, as an in-place
// write would, and the link stays a link.
std::string resolvedTarget(const std::string &outPath)
{
    struct stat info {};
    if (::lstat(outPath.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return outPath;
    char *real = ::realpath(outPath.c_str(), nullptr);
    if (!real)
        return outPath;
    std::string target(real);
    std::free(real);
    return target;
}

mode_t modeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file takes the page's name and a suffix. Where that name
// would be too long for the system although the page's own fits, a short
// hidden name in the same folder serves instead.
int createTemporary(const std::string &target, std::string &temporary)
{
    temporary = target + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0 && errno == ENAMETOOLONG) {
        const auto slash = target.rfind('/');
        temporary = (slash == std::string::npos ? "" : target.substr(0, slash + 1)) + ".XXXXXX";
        fd = ::mkstemp(temporary.data());
    }
    return fd;
}

// Under a file size limit the system ends a process that writes past it with
// a signal, which would leave the temporary file behind without a word;
// ignored, the signal turns into a write error that is reported like any other.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, &previous);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &previous, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

  private:
    struct sigaction previous {};
};

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void writePageFile(const std::string &outPath, const std::string &bytes)
{
    const std::string target = resolvedTarget(outPath);
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && S_ISDIR(existing.st_mode))
        fail(outPath, EISDIR);
    // Writing into a FIFO or a device could block or feed it; replacing it
    // with a file would take it away from whoever uses it.
    if (replacing && !S_ISREG(existing.st_mode))
        throw Failure(msg::pageNotARegularFile(outPath));

    std::string temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        fail(outPath, errno);
    const mode_t mode = replacing ? (existing.st_mode & 07777) : modeForNewFile();
    const FileSizeSignalIgnored sizeLimitIsAnError;
    const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = !written ? writeError : !closed ? closeError : errno;
        ::unlink(temporary.c_str());
        fail(outPath, error == 0 ? EIO : error);
    }
}

} // namespace quenby
