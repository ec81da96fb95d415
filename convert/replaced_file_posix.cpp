#include "convert/replaced_file.h"

#include <acl/libacl.h>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenby::sys {
namespace {

// The file that stands at a path itself, a link not followed, closed when it goes.
struct Opened {
    explicit Opened(const std::string &path)
        : fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        // One the user may not read is only looked at.
        readable = fd >= 0;
        if (!readable)
            fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }
    ~Opened()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;

    int fd;
    bool readable;
};

// Whether the user may write the file behind `fd`; a system without the
// call on a descriptor is asked about the path.
bool mayWrite(int fd, const std::string &path)
{
    if (::faccessat(fd, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// An attribute that cannot be set here, for want of support or of rights
// (security.* for anyone but root), is left out, as a copy would leave it
// out; so is one that went away while it was read.
bool leftOut(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == EPERM || error == EACCES || error == ENODATA;
}

// What libattr reports while it copies: the first failure that is not an
// attribute left out. The context comes first, so the library's pointer to it
// is a pointer to the whole.
struct CopyFailure {
    error_context context;
    int error = 0;
};

extern "C" void noteCopyFailure(error_context *context, const char *, ...)
{
    auto *failure = reinterpret_cast<CopyFailure *>(context);
    if (failure->error == 0 && !leftOut(errno))
        failure->error = errno;
}

// The extended attributes that go over: none that the system's xattr.conf
// skips or hands to the permissions (the access control lists, which go over
// on their own), and never a file capability, as no setuid bit does.
extern "C" int carried(const char *name, error_context *context)
{
    return std::strcmp(name, "security.capability") != 0 && attr_copy_action(name, context) == 0;
}

// The access control list goes over whole, so the new file has the same
// list, not one its folder would give a new file; a file without a list of
// its own has one that only restates its bits, which takes away any list the
// folder gave. A file opened only to be looked at is read through its
// descriptor's name, which leads to that very file.
bool carryAccessList(int to, const Opened &from)
{
    const acl_t list =
        from.readable ? ::acl_get_fd(from.fd)
                      : ::acl_get_file(("/proc/self/fd/" + std::to_string(from.fd)).c_str(), ACL_TYPE_ACCESS);
    if (list == nullptr)
        return leftOut(errno) || errno == ENOENT;
    const bool set = ::acl_set_fd(to, list) == 0 || leftOut(errno);
    const int error = errno;
    ::acl_free(list);
    errno = error;
    return set;
}

// The other extended attributes go over as the system's file tools carry
// them; those of a file the user may not read cannot be read.
bool carryAttributes(int to, const Opened &from)
{
    if (!from.readable)
        return true;
    CopyFailure failure{{noteCopyFailure, nullptr, nullptr}};
    if (::attr_copy_fd("", from.fd, "", to, carried, &failure.context) == 0 || failure.error == 0)
        return true;
    errno = failure.error;
    return false;
}

} // namespace

ReplacedFile::ReplacedFile(const std::string &path) : path(path)
{
    const Opened at(path);
    struct stat info {};
    regular = at.fd >= 0 && ::fstat(at.fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!regular)
        return;
    owner = info.st_uid;
    group = info.st_gid;
    bits = info.st_mode & 0777;
    device = info.st_dev;
    file = info.st_ino;
    refusal = mayWrite(at.fd, path) ? 0 : errno;
}

// Owner and group go first, since a change of owner clears permission bits,
// and the bits before the access control list, which holds the group's bits:
// set after it, they would change the list's mask. The bits are set on their
// own too, without setuid, setgid or sticky bits, for a file system without
// lists, where libacl's perm_copy_fd would set the replaced file's mode whole.
bool ReplacedFile::keptOn(int fd) const
{
    // Where the file may not be given back to its owner, it keeps at least its
    // group, or becomes the writer's own as a new file would.
    if (::fchown(fd, owner, group) != 0)
        ::fchown(fd, static_cast<uid_t>(-1), group);
    if (::fchmod(fd, bits) != 0)
        return false;
    // The list and the attributes are read while the new file is made, not
    // while it is written; from the same file, or not at all where another
    // has taken its name since it was checked.
    const Opened again(path);
    struct stat info {};
    if (again.fd < 0 || ::fstat(again.fd, &info) != 0 || info.st_dev != device || info.st_ino != file)
        return true;
    return carryAccessList(fd, again) && carryAttributes(fd, again);
}

} // namespace quenby::sys
