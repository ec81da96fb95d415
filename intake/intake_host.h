// What the drop intake needs from the window it serves: the window handle, the
// drop record and handle it keeps, where the dropped names go, and the steps a
// handled drop runs. The window implements it; tests give a host of their own.
#pragma once

#include "platform/platform.h"

#include <string>

namespace intake {

class IntakeHost {
  public:
    virtual ~IntakeHost() = default;

    // Asked again on every turn of the loop.
    virtual platform::HWND dropWindow() = 0;
    virtual platform::MSG &dropMsg() = 0;
    virtual platform::HDROP &dropHandle() = 0;

    virtual void appendDroppedName(const std::string &name) = 0;
    virtual void setInputPath(const std::string &name) = 0;
    virtual void takeFocus() = 0;
    virtual void progressStart() = 0;
    // Runs the whole conversion of the input path; returns once the page is written.
    virtual void readStep() = 0;
};

} // namespace intake
