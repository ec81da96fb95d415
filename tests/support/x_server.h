// A private X server for tests that look at or drive real windows: Xvfb on a
// display number it picks itself, and the X tools run against it.
#pragma once

#include "support/processes.h"

#include <memory>

class XServer {
  public:
    XServer(); // check started() before use
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    bool started() const { return !name.empty(); }
    const std::string &display() const { return name; }

    // The test's environment on this display, without another session's
    // display or platform, with a silent audio driver.
    Environment environment() const;

    // Runs a tool on this display to its end and gives its standard output,
    // or nothing when it failed or ran past `limit`.
    std::optional<std::string> run(const std::vector<std::string> &argv,
                                   std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

  private:
    // The session's runtime folder for what runs on this display, so that
    // the toolkit does not make one of its own in the temporary folder.
    TempFolder runtime;
    std::unique_ptr<Child> xvfb;
    std::string name;
};
