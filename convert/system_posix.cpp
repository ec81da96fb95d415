// The core's system calls on a POSIX system: paths are bytes as they stand.
#include "convert/system.h"
#include "util/utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string_view>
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

bool opensForReading(const std::string &path)
{
    if (holdsNul(path))
        return false;
    // Without O_NONBLOCK a FIFO would wait for a writer; without O_NOCTTY opening a terminal could
    // make it ours.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    // A folder opens read-only here, but it is not a file one can read.
    struct stat info {};
    return file.fd >= 0 && ::fstat(file.fd, &info) == 0 && !S_ISDIR(info.st_mode);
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

std::string localeCharacterSet()
{
    // A locale object of its own: the program's global locale is left as it is.
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    std::string set = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    return set;
}

namespace {

// A conversion from the locale's character set, closed when it goes.
struct FromLocale {
    iconv_t conversion = ::iconv_open("UTF-8", localeCharacterSet().c_str());
    FromLocale() = default;
    ~FromLocale()
    {
        if (opened())
            ::iconv_close(conversion);
    }
    FromLocale(const FromLocale &) = delete;
    FromLocale &operator=(const FromLocale &) = delete;
    bool opened() const { return conversion != reinterpret_cast<iconv_t>(-1); }

    // Converts the one character that begins `bytes` onto `text`; its length
    // in bytes, or 0 where `bytes` begin no character of the set.
    std::size_t character(std::string_view bytes, std::string &text)
    {
        char buffer[32];
        for (std::size_t length = 1; length <= std::min(bytes.size(), std::size_t{MB_LEN_MAX}); ++length) {
            auto *in = const_cast<char *>(bytes.data());
            std::size_t inLeft = length;
            char *out = buffer;
            std::size_t outLeft = sizeof buffer;
            if (::iconv(conversion, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
                inLeft == 0) {
                text.append(buffer, out);
                return length;
            }
            // Only a character cut short may go on with one byte more.
            if (errno != EINVAL)
                return 0;
        }
        return 0;
    }
};

} // namespace

std::string asMessageText(const std::string &bytes)
{
    bool isUtf8 = true;
    for (std::size_t at = 0, length = 0; isUtf8 && at < bytes.size(); at += length)
        isUtf8 = (length = utf8::characterLength(bytes, at)) != 0;
    if (isUtf8)
        return bytes;
    FromLocale conversion;
    if (!conversion.opened())
        return bytes;
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = conversion.character(std::string_view(bytes).substr(at), text);
        // Bytes that are not the locale's text stay bytes, shown as such. A
        // byte from 0x80 to 0x9F that is a character on its own is a control
        // to an 8-bit terminal, whatever the set reads it as (Latin-1 a C1
        // control, KOI8-R a sign): such names are shown as bytes too, never
        // handed on. Inside a character of several bytes (Shift_JIS, GBK) it
        // is part of that character, which alone decides what is shown.
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (length == 0 || (length == 1 && byte >= 0x80 && byte <= 0x9F))
            return bytes;
        at += length;
    }
    return text;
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
    explicit PosixInputFile(int fd) : fd(fd) {}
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

  private:
    int fd;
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
    result.value.file = std::make_unique<PosixInputFile>(fd);
    return result;
}

} // namespace quenby::sys
