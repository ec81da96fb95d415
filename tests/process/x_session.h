// A private X server for tests that look at the real window: Xvfb on a display
// number it picks itself, programs started on it in the background, and the X
// tools run against it. Every wait is bounded.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// Whether a program of this name is on the PATH.
bool onPath(const std::string &program);

// A program running beside the test; killed on destruction if still running.
class Background {
  public:
    Background(const std::vector<std::string> &argv, const std::map<std::string, std::string> &env);
    ~Background();
    Background(const Background &) = delete;
    Background &operator=(const Background &) = delete;

    // The exit status once it has ended within `limit`; nothing if it has not.
    std::optional<int> waitForExit(std::chrono::milliseconds limit);

  private:
    pid_t pid = -1;
    bool ended = false;
};

class XServer {
  public:
    XServer(); // check started() before use
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool started() const { return !displayName.empty(); }
    const std::string &display() const { return displayName; }

    // The test's environment on this display, without another session's
    // display or platform, with a silent audio driver.
    std::map<std::string, std::string> environment() const;

    // Runs a tool on this display to its end and gives its standard output,
    // or nothing when it failed or ran past `limit`.
    std::optional<std::string> run(const std::vector<std::string> &argv,
                                   std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  private:
    pid_t pid = -1;
    std::string displayName;
};
