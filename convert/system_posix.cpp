// The core's system calls on a POSIX system: paths are bytes as they stand.
#include "convert/system.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenby::sys {

msg::Reason reasonOf(ErrorCode code)
{
    using msg::Reason;
    switch (code) {
    case ENOENT:
        return Reason::notFound;
    case EACCES:
    case EPERM:
        return Reason::accessDenied;
    case EISDIR:
        return Reason::isFolder;
    case ENOTDIR:
        return Reason::notAFolderOnTheWay;
    case ENAMETOOLONG:
        return Reason::nameTooLong;
    case EILSEQ:
        return Reason::invalidName;
    case ENOSPC:
        return Reason::diskFull;
    case EDQUOT:
        return Reason::quotaExceeded;
    case EROFS:
        return Reason::readOnly;
    case EIO:
        return Reason::ioError;
    case ENOMEM:
        return Reason::outOfMemory;
    case EFBIG:
    case EOVERFLOW:
        return Reason::fileTooBig;
    case ELOOP:
        return Reason::linkLoop;
    case EBUSY:
        return Reason::busy;
    case EAGAIN:
        return Reason::locked;
    case ENOLCK:
        return Reason::noLocks;
    case ETXTBSY:
        return Reason::programRunning;
    case EEXIST:
        return Reason::exists;
    case ENOTEMPTY:
        return Reason::notEmpty;
    case EXDEV:
        return Reason::crossDevice;
    case EMLINK:
        return Reason::tooManyLinks;
    case EMFILE:
    case ENFILE:
        return Reason::tooManyOpenFiles;
    case EINVAL:
    case EOPNOTSUPP:
        return Reason::notSupported;
    case ENXIO:
    case ENODEV:
        return Reason::noDevice;
    case EINTR:
        return Reason::interrupted;
    case ESTALE:
        return Reason::stale;
    case ETIMEDOUT:
        return Reason::timedOut;
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
        return Reason::network;
    case ECANCELED:
        return Reason::cancelled;
    case EBADF:
        return Reason::badHandle;
    default:
        return Reason::unknown;
    }
}

FileStatus statusOf(const std::string &path)
{
    FileStatus status;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        status.error = errno;
        return status;
    }
    status.kind = S_ISREG(info.st_mode) ? Kind::regular : S_ISDIR(info.st_mode) ? Kind::folder : Kind::other;
    status.device = static_cast<std::uint64_t>(info.st_dev);
    status.file = static_cast<std::uint64_t>(info.st_ino);
    status.size = static_cast<std::uint64_t>(info.st_size);
    return status;
}

bool readLink(const std::string &path, std::string &target, ErrorCode &error)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return false;
    target.assign(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) {
        error = errno;
        target.clear();
        return true;
    }
    target.resize(static_cast<std::size_t>(length));
    return true;
}

bool isAbsolute(const std::string &path)
{
    return !path.empty() && path.front() == '/';
}

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
}

namespace {

class PosixInputFile : public InputFile {
  public:
    explicit PosixInputFile(int fd) : fd(fd) {}
    ~PosixInputFile() override { ::close(fd); }
    PosixInputFile(const PosixInputFile &) = delete;
    PosixInputFile &operator=(const PosixInputFile &) = delete;

    std::size_t read(char *into, std::size_t size, ErrorCode &error) override
    {
        for (;;) {
            const ssize_t n = ::read(fd, into, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR) {
                error = errno;
                return 0;
            }
        }
    }

  private:
    int fd;
};

} // namespace

std::unique_ptr<InputFile> InputFile::open(const std::string &path, Opened &how, ErrorCode &error)
{
    // Opening without blocking keeps a FIFO from hanging the program; only
    // regular files are read, so a device cannot feed it forever either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        // A socket cannot be opened at all; it is no more a map file than a FIFO.
        how = error == ENXIO ? Opened::notRegular : Opened::failed;
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        how = S_ISDIR(info.st_mode) ? Opened::folder : Opened::notRegular;
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    how = Opened::ok;
    return std::make_unique<PosixInputFile>(fd);
}

} // namespace quenby::sys
