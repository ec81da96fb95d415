// The few calls the conversion core makes to the operating system, on UTF-8
// paths, with the system's own error codes; CMake picks one implementation
// per system (system_posix.cpp and replace_posix.cpp, or their Windows twins).
#pragma once

#include "convert/messages.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quenby::sys {

// The code of a failed call as the system gives it: errno on POSIX systems,
// GetLastError's value on Windows. 0 is no failure.
using ErrorCode = int;

// Which reason a message gives for a code; Reason::unknown names the code.
msg::Reason reasonOf(ErrorCode code);

enum class Kind { missing, regular, folder, other };

// What a path names, links followed.
struct FileStatus {
    Kind kind = Kind::missing;
    ErrorCode error = 0; // why nothing could be found, for Kind::missing
    // Equal for two paths exactly when they name the same file, through any link.
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
};
FileStatus statusOf(const std::string &path);

// The text of the symbolic link at `path` itself, in `target`; false when
// nothing or no link stands there. A link that cannot be read sets `error`.
bool readLink(const std::string &path, std::string &target, ErrorCode &error);

// True for a path that starts at a root of its own (a drive or "\\" on Windows).
bool isAbsolute(const std::string &path);

// The path of the folder that holds `path`, with its last separator; empty for a bare name.
std::string folderOf(const std::string &path);

// A map file open for reading, in binary, closed when it goes.
class InputFile {
  public:
    enum class Opened { ok, folder, notRegular, failed };
    // Never waits: a FIFO or a device is refused, not read.
    static std::unique_ptr<InputFile> open(const std::string &path, Opened &how, ErrorCode &error);
    virtual ~InputFile() = default;
    // Up to `size` bytes into `into`; 0 at the end, or after a failure whose code goes into `error`.
    virtual std::size_t read(char *into, std::size_t size, ErrorCode &error) = 0;
};

// How writing a file failed: the system's code, and whether the temporary
// file could not even be made, so that the folder is to blame.
struct WriteFailure {
    ErrorCode error = 0;
    bool inFolder = false;
};

// Writes `bytes` into a temporary file in the folder of `target`, flushes it
// to the disk and puts it in place of `target` in one step, so that `target`
// is the whole new file or, after any failure, exactly what stood there; no
// temporary file is left behind. A replaced file's permissions stay as they
// were (without setuid, setgid or sticky bits where the system has them),
// and so do its owner and group where the system lets them.
WriteFailure replaceFile(const std::string &target, const std::string &bytes);

// Where the system has files without a name, the temporary file is one; with
// false it always has a name, as on a file system without them (tests take
// that way on purpose). No effect where the system has no such files.
void allowUnnamedTemporaryFiles(bool allowed);

} // namespace quenby::sys
