// The few calls the conversion core makes to the operating system about
// files, on UTF-8 paths, with the system's own error codes; CMake picks one
// implementation per system (system_posix.cpp or system_windows.cpp).
#pragma once

#include "convert/mapped_file.h"
#include "convert/system_result.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quenby::sys {

enum class Kind { missing, regular, folder, other };

// What a path names, links followed. Kind::missing where nothing could be
// found, and the result's error says why.
struct FileStatus {
    Kind kind = Kind::missing;
    // Equal for two paths exactly when they name the same file, through any link.
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
};
Result<FileStatus> statusOf(const std::string &path);

// What stands at a path itself, links not followed.
struct Link {
    bool present = false; // a symbolic link stands there
    std::string target;   // its text, as written
    // False for a link that the system itself would refuse to follow: one
    // that belongs to another user in a folder that everyone may write and
    // only owners may delete from (the system's temporary folder), unless it
    // is the folder owner's.
    bool followable = true;
};
// A link that cannot be read fails; nothing or no link at `path` is no failure.
Result<Link> linkAt(const std::string &path);

// True for a path that starts at a root of its own (a drive or "\\" on Windows).
bool isAbsolute(const std::string &path);

// The path of the folder that holds `path`, with its last separator; empty for a bare name.
std::string folderOf(const std::string &path);
// The same folder as a path of its own, as a message names it or a call takes
// it: without a last separator that only ends it, "." for a bare name.
std::string folderPathOf(const std::string &path);

// A map file open for reading, in binary, closed when it goes.
class InputFile {
  public:
    enum class Opened { ok, folder, notRegular, failed };
    struct Opening {
        Opened how = Opened::failed;
        std::unique_ptr<InputFile> file; // for Opened::ok
    };
    // Never waits: a FIFO or a device is refused, not read. Fails with Opened::failed.
    static Result<Opening> open(const std::string &path);
    virtual ~InputFile() = default;
    // Up to `size` bytes into `into`; 0 at the end or after a failure.
    virtual Result<std::size_t> read(char *into, std::size_t size) = 0;
    // The file's size when it was opened; it may grow or shrink while it is read.
    virtual std::uint64_t size() const = 0;
    // Its first size() bytes viewed instead of read, and reading goes on after
    // them; null where the system does not view files.
    virtual std::unique_ptr<MappedBytes> view() { return nullptr; }
};

} // namespace quenby::sys
