// The core's system calls on a POSIX system: paths are bytes as they stand.
#include "convert/system.h"

#include "convert/mapped_file_posix.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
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

namespace {

// The C calls stop at the first NUL byte and would name a different file than the text does.
bool holdsNul(const std::string &path)
{
    return path.find('\0') != std::string::npos;
}

// A descriptor closed when it goes.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// What the system itself checks before it follows a link: in a folder that
// everyone may write and only owners may delete from, a link is followed
// only for its owner or when the folder's owner made it.
bool mayFollow(const struct stat &link, const struct stat &folder)
{
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

} // namespace

Result<FileStatus> statusOf(const std::string &path)
{
    Result<FileStatus> result;
    struct stat info {};
    if (holdsNul(path)) {
        result.error = EILSEQ;
        return result;
    }
    if (::stat(path.c_str(), &info) != 0) {
        result.error = errno;
        return result;
    }
    FileStatus &status = result.value;
    status.kind = S_ISREG(info.st_mode) ? Kind::regular : S_ISDIR(info.st_mode) ? Kind::folder : Kind::other;
    status.device = static_cast<std::uint64_t>(info.st_dev);
    status.file = static_cast<std::uint64_t>(info.st_ino);
    status.size = static_cast<std::uint64_t>(info.st_size);
    return result;
}

Result<Link> linkAt(const std::string &path)
{
    Result<Link> result;
    const std::string folderPath = folderPathOf(path);
    const std::string name = path.substr(folderOf(path).size());
    if (holdsNul(path) || name.empty())
        return result;
    // The link and its folder are looked at through descriptors, so that both
    // answers are about the same link, however the names change meanwhile.
    const Descriptor folder{::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0)
        return result;
    const Descriptor link{::openat(folder.fd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)};
    struct stat linkInfo {
    }, folderInfo{};
    if (link.fd < 0 || ::fstat(link.fd, &linkInfo) != 0 || !S_ISLNK(linkInfo.st_mode))
        return result;
    result.value.present = true;
    std::string &target = result.value.target;
    target.assign(PATH_MAX, '\0');
    const ssize_t length = ::readlinkat(link.fd, "", target.data(), target.size());
    if (length < 0 || ::fstat(folder.fd, &folderInfo) != 0) {
        result.error = errno;
        target.clear();
        return result;
    }
    target.resize(static_cast<std::size_t>(length));
    result.value.followable = mayFollow(linkInfo, folderInfo);
    return result;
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

std::string folderPathOf(const std::string &path)
{
    const std::string folder = folderOf(path);
    if (folder.empty())
        return ".";
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

namespace {

class PosixInputFile : public InputFile {
  public:
    PosixInputFile(int fd, std::uint64_t size) : fd(fd), bytes(size) {}
    ~PosixInputFile() override { ::close(fd); }
    PosixInputFile(const PosixInputFile &) = delete;
    PosixInputFile &operator=(const PosixInputFile &) = delete;

    Result<std::size_t> read(char *into, std::size_t size) override
    {
        for (;;) {
            const ssize_t n = ::read(fd, into, size);
            if (n >= 0)
                return {static_cast<std::size_t>(n)};
            if (errno != EINTR)
                return {0, errno};
        }
    }
    std::uint64_t size() const override { return bytes; }
    std::unique_ptr<MappedBytes> view() override
    {
        auto viewed = viewOf(fd, bytes);
        if (viewed && ::lseek(fd, static_cast<off_t>(bytes), SEEK_SET) < 0)
            return nullptr;
        return viewed;
    }

  private:
    int fd;
    std::uint64_t bytes;
};

} // namespace

Result<InputFile::Opening> InputFile::open(const std::string &path)
{
    Result<Opening> result;
    Opened &how = result.value.how;
    if (holdsNul(path)) {
        result.error = EILSEQ;
        return result;
    }
    // Opening without blocking keeps a FIFO from hanging the program; only
    // regular files are read, so a device cannot feed it forever either.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A socket cannot be opened at all; it is no more a map file than a FIFO.
        if (errno == ENXIO)
            how = Opened::notRegular;
        else
            result.error = errno;
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        how = S_ISDIR(info.st_mode) ? Opened::folder : Opened::notRegular;
        ::close(fd);
        return result;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    how = Opened::ok;
    result.value.file = std::make_unique<PosixInputFile>(fd, static_cast<std::uint64_t>(info.st_size));
    return result;
}

void preferLargePages(char *buffer, std::size_t size)
{
    // The advice takes whole pages; the buffer's first and last ones may be shared.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(buffer) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(buffer) + size) / page * page;
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
}

} // namespace quenby::sys
