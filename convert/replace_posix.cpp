// Replacing a file on a POSIX system: a temporary file without a name where
// the file system has them, a named one that the ending signals remove
// elsewhere, what the page keeps of the file it replaces, one rename, and the
// flushes that make it last.
#include "convert/replace.h"
#include "convert/replaced_file.h"
#include "convert/system.h"
#include "convert/temporary_name.h"
#include "convert/write_pieces_posix.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace quenby::sys {
namespace {

bool unnamedAllowed = true;

// Tries `make` on fresh names until one is free; the name it took, or empty
// with errno set.
std::string onAFreeName(const std::string &target, const std::function<bool(const std::string &)> &make)
{
    return quenby::onAFreeName(target, folderOf(target), [&](const std::string &name) {
        if (make(name))
            return NameTry::made;
        return errno == EEXIST ? NameTry::taken : errno == ENAMETOOLONG ? NameTry::tooLong : NameTry::failed;
    });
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

// A descriptor closed when it goes.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A new file keeps the bits it was made with.
bool fillAndFlush(int fd, Pieces bytes, const ReplacedFile &keep)
{
    if (keep.replacing() && !keep.keptOn(fd))
        return false;
    return writePieces(fd, bytes) && ::fdatasync(fd) == 0;
}

// The folder's entry for the page is flushed too once it has its name, so
// that a page reported written is there after a power cut, not only its
// bytes. A file system that cannot flush a folder has nothing more to give,
// and a folder the user may not read cannot be opened to be flushed. False,
// with `error` set, where the flush failed.
bool flushed(const std::string &folder, int &error)
{
    const Descriptor opened{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (opened.fd < 0 || ::fsync(opened.fd) == 0 || errno == EINVAL || errno == ENOTSUP ||
        errno == EOPNOTSUPP)
        return true;
    error = errno;
    return false;
}

// The bits a temporary file is made with. A new page is made as any new file,
// so that the umask or the folder's default access control list decides; one
// that replaces another is the owner's alone until it has the replaced page's bits.
mode_t creationMode(const ReplacedFile &keep)
{
    return keep.replacing() ? 0600 : 0666;
}

enum class Unnamed { written, failed, unsupported };

// The file without a name, which nothing can leave behind: it gets its name
// only once it is whole. Unsupported where the file system has no such files
// or they cannot be given a name.
Unnamed writeUnnamed(const std::string &target, Pieces bytes, const ReplacedFile &keep,
                     NamedTemporary &temporary, int &error)
{
    const std::string folder = folderPathOf(target);
    const Descriptor file{
        unnamedAllowed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(keep)) : -1};
    const int fd = file.fd;
    if (fd < 0)
        return Unnamed::unsupported;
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
    if (!keep.replacing() && linkTo(target))
        return flushed(folder, error) ? Unnamed::written : Unnamed::failed;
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
    return flushed(folder, error) ? Unnamed::written : Unnamed::failed;
}

Result<ReplaceStep> writeNamed(const std::string &target, Pieces bytes, const ReplacedFile &keep,
                               NamedTemporary &temporary)
{
    int fd = -1;
    const std::string name = onAFreeName(target, [&](const std::string &candidate) {
        temporary.expect(candidate);
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creationMode(keep));
        return fd >= 0;
    });
    if (fd < 0) {
        const int error = errno;
        temporary.forget();
        return {ReplaceStep::temporary, error};
    }
    const bool written = fillAndFlush(fd, bytes, keep);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    if (!written || !closed || ::rename(name.c_str(), target.c_str()) != 0) {
        const int error = !written ? writeError : !closed ? closeError : errno;
        temporary.remove();
        return {ReplaceStep::file, error == 0 ? EIO : error};
    }
    temporary.forget();
    int error = 0;
    if (!flushed(folderPathOf(target), error))
        return {ReplaceStep::file, error};
    return {};
}

} // namespace

void allowUnnamedTemporaryFiles(bool allowed)
{
    unnamedAllowed = allowed;
}

Result<ReplaceStep> replaceFile(const std::string &target, Pieces bytes)
{
    // What the page keeps is read from the very file whose rights are
    // checked, and the page's links were followed before: a link put at the
    // name since is replaced as it stands, and lends the page nothing of the
    // file it points at.
    const ReplacedFile keep(target);
    // A page its user may not write is kept, as a shell's redirection or an
    // editor would keep it. A page without any write bit is a "keep this" that
    // binds root too, who may write any file, as the read-only attribute does elsewhere.
    if (keep.replacing() && keep.writeRefusal() != 0)
        return {ReplaceStep::file, keep.writeRefusal()};
    if (keep.replacing() && (keep.mode() & 0222) == 0)
        return {ReplaceStep::file, EACCES};

    NamedTemporary temporary;
    int error = 0;
    switch (writeUnnamed(target, bytes, keep, temporary, error)) {
    case Unnamed::written:
        return {};
    case Unnamed::failed:
        return {ReplaceStep::file, error == 0 ? EIO : error};
    case Unnamed::unsupported:
        break;
    }
    return writeNamed(target, bytes, keep, temporary);
}

} // namespace quenby::sys
