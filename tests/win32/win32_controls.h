// What tests ask of the Win32 binding's controls beyond the seam. Each question
// means what the same one means of the Qt binding (tests/app/qt_controls.h).
#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <vector>

namespace toolkit::win32 {

// Whether the control holds the keyboard focus; before the window is shown,
// or before the control's window is made, whether it is the one that will get it.
bool hasFocus(const Control &control);
// A list's entries, with every byte they were given.
std::vector<std::string> entriesOf(const ListBox &list);
// Runs the button's handler as a click on it does.
void click(Button &button);
bool isEnabled(const Timer &timer);
// Makes the windows of the controls the keyboard reaches, as the first key or
// an assistive tool would, for a test that looks at them as the system does.
void makeKeyboardControls(Window &window);
// Whether the control has a window of the system's yet.
bool isMade(const Control &control);

} // namespace toolkit::win32
