// A private X server for tests that look at or drive real windows: Xvfb on a
// display number it picks itself, and the X tools run against it.
#pragma once

#include "support/processes.h"

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// A point on the X server's screen.
struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint &) const = default;
};

std::ostream &operator<<(std::ostream &out, const ScreenPoint &p);

// Where a window lies on the screen, and whether it is shown there; a place
// a test expects is a shown one unless it says otherwise.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
    bool viewable = true;
    bool operator==(const WindowPlace &) const = default;
};

std::ostream &operator<<(std::ostream &out, const WindowPlace &p);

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

    // The top-left corner of the shown window named `title`, once it is on
    // the screen within `limit`.
    std::optional<ScreenPoint> windowAt(const std::string &title,
                                        std::chrono::milliseconds limit = std::chrono::seconds(15)) const;

    // Says, as an X11 desktop does through Xft.dpi, how many dots to the inch
    // the screen has (192 is two device pixels to a pixel); false when the
    // server did not come to hold it.
    bool setDesktopDpi(int dpi) const;
    // The place of the window named `title` as the X server has it now,
    // shown or not; nothing where there is no such window.
    std::optional<WindowPlace> placeOf(const std::string &title) const;
    // The place of the window named `title` once it is shown within `limit`;
    // nothing where it is not shown by then.
    std::optional<WindowPlace> shownPlaceOf(const std::string &title,
                                            std::chrono::milliseconds limit = std::chrono::seconds(15)) const;

  private:
    // The session's runtime folder for what runs on this display, so that
    // the toolkit does not make one of its own in the temporary folder.
    TempFolder runtime;
    std::unique_ptr<Child> xvfb;
    std::string name;
};
