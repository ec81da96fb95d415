// Replacing a file on a POSIX system: a temporary file without a name where
// the file system has them, a named one that the ending signals remove
// elsewhere, the replaced file's owner and bits, and one rename.
#include "convert/system.h"
#include "convert/temporary_name.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace quenby::sys {
namespace {

bool unnamedAllowed = true;

// The folder as a path of its own: without the last slash, "." for a bare name.
std::string folderPath(const std::string &folder)
{
    if (folder.empty())
        return ".";
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

// Tries `make` on fresh names until one is free; the name it took, or empty
// with errno set.
template <typename Make> std::string onAFreeName(const std::string &target, Make make)
{
    TemporaryNames names(target, folderOf(target));
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = names.next(shortName);
        if (make(name))
            return name;
        if (errno == ENAMETOOLONG && !shortName)
            shortName = true;
        else if (errno != EEXIST)
            break;
    }
    return {};
}

// The name of a temporary file that exists, kept where a signal handler can
// reach it without allocating.
std::atomic<const char *> pendingTemporary{nullptr};

extern "C" void removeTemporaryAndEnd(int signalNumber)
{
    if (const char *name = pendingTemporary.load())
        ::unlink(name);
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(signalNumber, &byDefault, nullptr);
    ::raise(signalNumber);
}

// While a temporary file has a name, the signals that ask the program to end
// remove it first, and then end the program as they would have; a signal the
// program was told to ignore stays ignored.
class NamedTemporary {
  public:
    NamedTemporary()
    {
        for (std::size_t i = 0; i < std::size(signals); ++i) {
            ::sigaction(signals[i], nullptr, &previous[i]);
            if (previous[i].sa_handler == SIG_IGN)
                continue;
            struct sigaction cleanUp {};
            cleanUp.sa_handler = removeTemporaryAndEnd;
            sigemptyset(&cleanUp.sa_mask);
            for (const int other : signals)
                sigaddset(&cleanUp.sa_mask, other);
            ::sigaction(signals[i], &cleanUp, nullptr);
        }
    }
    ~NamedTemporary()
    {
        forget();
        for (std::size_t i = 0; i < std::size(signals); ++i)
            ::sigaction(signals[i], &previous[i], nullptr);
    }
    NamedTemporary(const NamedTemporary &) = delete;
    NamedTemporary &operator=(const NamedTemporary &) = delete;

    // The name the next file will be created under, set before it exists.
    void expect(const std::string &name)
    {
        pendingTemporary.store(nullptr);
        path = name;
        pendingTemporary.store(path.c_str());
    }
    void forget() { pendingTemporary.store(nullptr); }
    void remove()
    {
        if (!path.empty())
            ::unlink(path.c_str());
        forget();
    }
    const std::string &name() const { return path; }

  private:
    static constexpr int signals[] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction previous[std::size(signals)]{};
    std::string path;
};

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

// What the new page is to carry over from the page it replaces.
struct Keep {
    bool replacing = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
};

// Where the page may not be given back to its owner, it keeps at least its
// group, or becomes the writer's own as a new file would.
bool keepOwner(int fd, const Keep &keep)
{
    return ::fchown(fd, keep.owner, keep.group) == 0 || ::fchown(fd, static_cast<uid_t>(-1), keep.group) == 0;
}

// Owner and group go first, since a change of owner clears permission bits.
bool fillAndFlush(int fd, const std::string &bytes, const Keep &keep)
{
    if (keep.replacing)
        keepOwner(fd, keep);
    return ::fchmod(fd, keep.mode) == 0 && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
}

mode_t modeForNewFile()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

enum class Unnamed { written, failed, unsupported };

// The file without a name, which nothing can leave behind: it gets its name
// only once it is whole. Unsupported where the file system has no such files
// or they cannot be given a name.
Unnamed writeUnnamed(const std::string &target, const std::string &bytes, const Keep &keep,
                     NamedTemporary &temporary, int &error)
{
    const std::string folder = folderPath(folderOf(target));
    const int fd = unnamedAllowed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    if (fd < 0)
        return Unnamed::unsupported;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (!fillAndFlush(fd, bytes, keep)) {
        error = errno;
        return Unnamed::failed;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const auto linkTo = [&](const std::string &name) {
        return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ||
               ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    // A new file takes its own name at once; one that replaces another needs a
    // name of its own first, since a link never replaces what stands there.
    if (!keep.replacing && linkTo(target))
        return Unnamed::written;
    const std::string name = onAFreeName(target, [&](const std::string &candidate) {
        temporary.expect(candidate);
        return linkTo(candidate);
    });
    if (name.empty()) {
        temporary.forget();
        return Unnamed::unsupported;
    }
    if (::rename(name.c_str(), target.c_str()) != 0) {
        error = errno;
        temporary.remove();
        return Unnamed::failed;
    }
    temporary.forget();
    return Unnamed::written;
}

WriteFailure writeNamed(const std::string &target, const std::string &bytes, const Keep &keep,
                        NamedTemporary &temporary)
{
    int fd = -1;
    const std::string name = onAFreeName(target, [&](const std::string &candidate) {
        temporary.expect(candidate);
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    if (fd < 0) {
        const int error = errno;
        temporary.forget();
        return {error, true};
    }
    const bool written = fillAndFlush(fd, bytes, keep);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed || ::rename(name.c_str(), target.c_str()) != 0) {
        const int error = !written ? writeError : !closed ? closeError : errno;
        temporary.remove();
        return {error == 0 ? EIO : error, false};
    }
    temporary.forget();
    return {};
}

} // namespace

void allowUnnamedTemporaryFiles(bool allowed)
{
    unnamedAllowed = allowed;
}

WriteFailure replaceFile(const std::string &target, const std::string &bytes)
{
    struct stat existing {};
    Keep keep;
    keep.replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    keep.owner = existing.st_uid;
    keep.group = existing.st_gid;
    keep.mode = keep.replacing ? (existing.st_mode & 0777) : modeForNewFile();

    const FileSizeSignalIgnored sizeLimitIsAnError;
    NamedTemporary temporary;
    int error = 0;
    switch (writeUnnamed(target, bytes, keep, temporary, error)) {
    case Unnamed::written:
        return {};
    case Unnamed::failed:
        return {error == 0 ? EIO : error, false};
    case Unnamed::unsupported:
        break;
    }
    return writeNamed(target, bytes, keep, temporary);
}

} // namespace quenby::sys
