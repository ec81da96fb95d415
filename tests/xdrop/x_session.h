// What the real-drop tests run: an X server of their own, the programs on it
// as child processes whose standard output is read as it comes, and short
// tools run to their end. Every wait is bounded; a child still running when
// its handle goes is killed.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

using Environment = std::map<std::string, std::string>;

// The test's own environment without any display, plus `extra`.
Environment environmentWith(const Environment &extra);

// The program's full path when it is on PATH, else empty.
std::string findProgram(const std::string &name);

class Child {
  public:
    Child(const std::vector<std::string> &argv, const Environment &env,
          const std::filesystem::path &cwd = {});
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Waits until standard output has a line equal to `line` that was not waited for before.
    bool waitForLine(const std::string &line, std::chrono::milliseconds limit);
    // The exit status, once the child has exited within `limit`; nothing if it runs on or was killed.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);
    bool running();
    // Standard output so far, read to its end once the child has closed it, within `limit`.
    const std::string &outputUntilClosed(std::chrono::milliseconds limit);

  private:
    void readFor(std::chrono::milliseconds limit);

    pid_t pid = -1;
    int out = -1;
    std::string output;
    std::size_t seen = 0;
    std::optional<int> status;
};

// Runs a tool to its end; its standard output, or nothing when it failed or overran `limit`.
std::optional<std::string> runTool(const std::vector<std::string> &argv, const Environment &env,
                                   std::chrono::milliseconds limit = std::chrono::seconds(10));

// Xvfb on a display number that it picks itself once it listens.
class XServer {
  public:
    XServer();
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool ok() const { return !name.empty(); }
    const std::string &display() const { return name; }

  private:
    pid_t pid = -1;
    int out = -1;
    std::string name;
};
