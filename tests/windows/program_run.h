// Runs the built quenby.exe as a user's starter does, from another process
// under the same wineserver: its exit status, its standard error and the
// message boxes it showed, each answered by pressing OK as a user would.
#pragma once

#include "util/wide_text.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace windows_test {

// quenby.exe, built beside the test program.
std::filesystem::path quenbyProgram();

struct RunOptions {
    // What follows the program's own name on its command line, unchanged.
    std::wstring arguments;
    std::filesystem::path workingDirectory;
    std::filesystem::path program = quenbyProgram();
    // With false the program gets no standard error at all, as from a shortcut.
    bool captureStandardError = true;
};

struct ProgramRun {
    DWORD exitStatus = 0;
    bool timedOut = false;
    // Standard error's bytes as written.
    std::string err;
    // The text of every box captioned "Quenby 2J", in the order shown.
    std::vector<std::wstring> boxes;
};

ProgramRun runProgram(const RunOptions &options);

// A folder of the test's own, removed with everything in it (read-only
// files too) when the test ends.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return root; }
    // Writes `bytes` to `name` under the folder, in binary; the name may reach past MAX_PATH.
    std::filesystem::path write(const std::filesystem::path &name, const std::string &bytes) const;
    // Makes the folders of `name` under the folder, one by one.
    void makeFolders(const std::filesystem::path &name) const;
    // The names the folder holds, sorted.
    std::vector<std::wstring> names() const;

  private:
    std::filesystem::path root;
};

// The system's own name for a path ("\\?\C:\..."), which reaches past MAX_PATH.
std::wstring longName(const std::filesystem::path &path);
// A file's bytes; empty when it cannot be read.
std::string readBytes(const std::filesystem::path &path);

using wideText::narrow;
using wideText::widen;

} // namespace windows_test
