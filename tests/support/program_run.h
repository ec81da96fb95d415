// Running the built program as a user's starter runs it, and the scratch
// folders it runs in, the same way on every system: CMake builds the one
// implementation of the system the tests run on.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using Environment = std::map<std::string, std::string>;
// Resource limits (RLIMIT_...) a program starts under; POSIX alone has them.
using ResourceLimits = std::map<int, std::uint64_t>;

// The program this build made, which the tests run unless they name another.
std::filesystem::path builtProgram();

struct ProgramRun {
    int exitStatus = -1;   // the status it exited with, or -1
    int signal = 0;        // the signal that ended it, or 0
    bool timedOut = false; // killed after the time limit
    std::string out;       // standard output (empty where the system's runner gives it none)
    std::string err;       // standard error's bytes as written
    // The text of every message box the program showed, in UTF-8 and in the
    // order shown, each answered with OK as a user would. Only the Windows
    // program shows them from the command line.
    std::vector<std::string> boxes;
};

struct ProgramOptions {
    std::filesystem::path program = builtProgram();
    // UTF-8. Each is one argument on POSIX; Windows has one command line, on
    // which they stand joined by spaces, unquoted.
    std::vector<std::string> args;
    std::filesystem::path workingDirectory; // empty: the test's own
    // POSIX: added to, or taken out of, the test's own environment without a
    // display or platform; Windows runs the program in the test's own.
    Environment extraEnv;
    std::vector<std::string> unsetEnv;
    std::chrono::milliseconds limit{60000};
    ResourceLimits limits; // POSIX only
    // With false the program starts without standard error: from a shortcut
    // on Windows, sent to /dev/null on POSIX.
    bool keepErrors = true;
};

// Runs a program, the built one unless the options name another, to its end
// or its time limit, and collects what it did.
ProgramRun runProgram(const ProgramOptions &options);

// Whether the program shows a failure in a message box, besides standard
// error, when it runs from the command line here; and how standard error ends
// a line then.
struct FailureDisplay {
    bool inABox;
    const char *lineEnd;
};
extern const FailureDisplay failureDisplay;

// A fresh, empty folder under the system's temporary folder, removed on
// destruction with everything in it, read-only files and folders a test
// locked included.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::filesystem::path &path() const { return root; }
    // Writes a file of these bytes under the folder, making the folders on its
    // way; the name may reach past the system's limit on a path's length.
    std::filesystem::path write(const std::filesystem::path &name, const std::string &bytes) const;
    // The names the folder itself holds, in UTF-8, sorted.
    std::vector<std::string> names() const;

  private:
    std::filesystem::path root;
};

// A file's bytes; empty when it cannot be read. The path may be long.
std::string readBytes(const std::filesystem::path &file);

// A path from UTF-8 and back, whatever the system's own narrow encoding.
inline std::filesystem::path fromUtf8(const std::string &text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}
inline std::string utf8Of(const std::filesystem::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The names a folder holds, in UTF-8, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

inline std::vector<std::string> TempFolder::names() const
{
    return namesIn(root);
}
