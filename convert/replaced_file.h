// What a file that takes the place of another keeps of it on a POSIX system:
// the owner, group and permission bits, the access control list (libacl) and
// the other extended attributes (libattr), all read from the very file whose
// rights were checked, a link at its name never followed.
#pragma once

#include <string>
#include <sys/types.h>

namespace quenby::sys {

class ReplacedFile {
  public:
    // Looks at what stands at `path` itself; nothing of it is held open after.
    explicit ReplacedFile(const std::string &path);

    // A regular file stands there, which a new one replaces.
    bool replacing() const { return regular; }
    // Its permission bits, without setuid, setgid or sticky bits.
    mode_t mode() const { return bits; }
    // 0 where its user may write it, or the system's code for why not.
    int writeRefusal() const { return refusal; }

    // Gives the file behind `fd` the replaced file's owner (or at least its
    // group), bits, access control list and extended attributes, never a file
    // capability. False, with errno set, where something the file system
    // takes could not be set.
    bool keptOn(int fd) const;

  private:
    std::string path;
    bool regular = false;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t bits = 0;
    dev_t device = 0;
    ino_t file = 0;
    int refusal = 0;
};

} // namespace quenby::sys
