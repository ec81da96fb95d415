// What tests ask of the Qt binding's controls beyond the seam. Each question
// means what the same one means of the Win32 binding (tests/win32/win32_controls.h).
#pragma once

#include "toolkit/toolkit.h"

#include <string>
#include <vector>

namespace toolkit::qt {

// Whether the control holds the keyboard focus; before the window is shown,
// whether it is the one that will get it.
bool hasFocus(const Control &control);
// A list's entries, with every byte they were given.
std::vector<std::string> entriesOf(const ListBox &list);
// Runs the button's handler as a click on it does.
void click(const Button &button);
bool isEnabled(const Timer &timer);

} // namespace toolkit::qt
