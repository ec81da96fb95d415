// Programs run by the POSIX tests as separate processes: children whose
// output is read as it comes, short runs of tools collected whole, and the
// wait for what they do. Every wait is bounded; a child still running when
// its handle goes is killed.
#pragma once

#include "support/program_run.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The test's own environment without any display or platform, plus `extra`.
Environment environmentWith(const Environment &extra);

// The program's full path when it is on PATH, else empty.
std::string findProgram(const std::string &name);

// How a child starts beyond its command line and environment.
struct StartOptions {
    std::filesystem::path workingDirectory = {}; // empty: the test's own
    ResourceLimits limits = {};                  // resource limits it starts under
    bool keepErrors = false;                     // standard error is read like standard output, else dropped
};

class Child {
  public:
    // argv[0] is looked up on PATH unless it holds a slash.
    Child(const std::vector<std::string> &argv, const Environment &env, const StartOptions &start = {});
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // The next line of standard output not given before, without its newline,
    // once it is complete within `limit`.
    std::optional<std::string> nextLine(std::chrono::milliseconds limit);
    // Waits until standard output has a line equal to `line` that was not waited for before.
    bool waitForLine(const std::string &line, std::chrono::milliseconds limit);
    // The exit status, once the child has exited within `limit`; nothing if it runs on or was killed.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    // Reads both streams to their ends and waits for the exit, within `limit`;
    // false when the child was still at it.
    bool finish(std::chrono::milliseconds limit);
    bool running();
    // Sends the child a signal, as a user's kill or the terminal's keys would.
    void send(int signalNumber);
    // Asks the child to end, and kills it when it has not within `grace`.
    void stop(std::chrono::milliseconds grace);

    std::optional<int> exitStatus() const; // nothing while it runs or when a signal ended it
    int signal() const;                    // the signal that ended it, or 0
    const std::string &output() const { return out; }
    const std::string &errors() const { return err; }
    pid_t id() const { return pid; }

  private:
    // Reads what the open streams give within `limit`, or only waits when both are closed.
    void readFor(std::chrono::milliseconds limit);
    // Reads until `done` holds; false when `limit` passed first.
    bool readUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);

    pid_t pid = -1;
    int outFd = -1;
    int errFd = -1;
    std::string out;
    std::string err;
    std::size_t seen = 0;
    std::optional<int> rawStatus;
};

// Runs a tool to its end; its standard output, or nothing when it failed or overran `limit`.
std::optional<std::string> runTool(const std::vector<std::string> &argv, const Environment &env,
                                   std::chrono::milliseconds limit = std::chrono::seconds(10));

// Asks again, a pause apart, until `condition` holds; false once `limit` has
// passed without it.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds pause = std::chrono::milliseconds(50));

// Whether any process still works in `folder` (has it as its working folder),
// as what a run started and left behind would.
bool anyProcessWorksIn(const std::filesystem::path &folder);

// Removes the folders of the TempFolders this very process made and still
// holds, where a process ends before its destructors run (a death test's child).
void removeTempFoldersOfThisProcess();
