// The few calls the conversion core makes to the operating system, on UTF-8
// paths, with the system's own error codes; CMake picks one implementation
// per system (system_posix.cpp, locale_posix.cpp and replace_posix.cpp, or
// the Windows twins of the first and the last).
#pragma once

#include "convert/error_reasons.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace quenby::sys {

// The code of a failed call as the system gives it: errno on POSIX systems,
// GetLastError's value on Windows. 0 is no failure.
using ErrorCode = int;

// Which reason a message gives for a code; Reason::unknown names the code.
msg::Reason reasonOf(ErrorCode code);

// What every call here gives back: what it found or made, and the system's
// code for why it failed, 0 when it did not.
template <typename Value> struct Result {
    Value value{};
    ErrorCode error = 0;
    bool failed() const { return error != 0; }
};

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

// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG), which the user's names and terminal are in, as the system names it;
// empty where the locale cannot be loaded. UTF-8 on Windows, whose names and
// standard error the program takes and writes in UTF-8.
std::string localeCharacterSet();

// Outside text that a message shows (a file's name, a line of a map file) as
// UTF-8: where its bytes are not UTF-8 but are text in the locale's character
// set (a name typed in an EUC-JP or Shift_JIS locale), that text; otherwise
// the bytes as they are. A byte that an 8-bit terminal takes for a control
// (0x80 to 0x9F) keeps the bytes as they are where it is a character on its own.
std::string asMessageText(const std::string &bytes);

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
};

// Asks the system to back a buffer of many megabytes (a big map file's bytes)
// with large pages where it has them: memory fresh to the process comes in a
// small page at a time otherwise, and that is most of the cost of reading a
// big file. Only a wish; nothing fails.
void preferLargePages(char *buffer, std::size_t size);

// The step of replacing a file that failed.
enum class ReplaceStep {
    temporary, // the temporary file could not even be made: the folder is to blame
    file,      // the file could not be written or put in place
};

// A file's bytes as the pieces they are written in, one after another.
using Pieces = std::span<const std::string_view>;

// Writes `bytes` into a temporary file in the folder of `target`, flushes it
// to the disk and puts it in place of `target` in one step, so that `target`
// is the whole new file or, after any failure, exactly what stood there; no
// temporary file is left behind. A file the caller may not write, or one
// marked read-only, is kept and refused. A replaced file's permissions stay
// as they were (without setuid, setgid or sticky bits where the system has
// them), and so do its owner, group, access control list and other extended
// attributes where the system lets them; a new file is made as any new file
// in its folder is.
Result<ReplaceStep> replaceFile(const std::string &target, Pieces bytes);

// Where the system has files without a name, the temporary file is one; with
// false it always has a name, as on a file system without them (tests take
// that way on purpose). No effect where the system has no such files.
void allowUnnamedTemporaryFiles(bool allowed);

} // namespace quenby::sys
