// Runs the built program as a separate process and collects what it did:
// exit status, standard output and standard error. Every run is bounded.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>

struct ProgramRun {
    int exitStatus = -1;   // the status it exited with, or -1
    int signal = 0;        // the signal that ended it, or 0
    bool timedOut = false; // killed after the time limit
    std::string out;
    std::string err;
};

struct ProgramOptions {
    std::vector<std::string> args;
    std::filesystem::path workingDirectory;      // empty: the test's own
    std::map<std::string, std::string> extraEnv; // added to a clean environment
    std::vector<std::string> unsetEnv;           // taken out of the environment
    std::chrono::milliseconds limit{20000};
    std::map<int, rlim_t> limits; // resource limits (RLIMIT_...) it starts under
};

// The environment starts from the test's own, without a display, on the
// offscreen platform with a silent audio driver, unless the options say otherwise.
ProgramRun runProgram(const ProgramOptions &options);

// A fresh, empty folder under the system's temporary folder, removed on destruction.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::filesystem::path &path() const { return root; }
    std::filesystem::path write(const std::string &name, const std::string &bytes) const;

  private:
    std::filesystem::path root;
};

std::string readBytes(const std::filesystem::path &file);
