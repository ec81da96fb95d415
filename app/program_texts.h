// The texts of the program itself, beside the conversion's: how to run it,
// and the notes it writes when it goes on without a window (UTF-8).
#pragma once

#include <string>

namespace quenby::msg {

// Started without a display and without a map file: there is nothing to wait
// for, so the program says how to run it (several lines, the last without a line end).
std::string usageWithoutDisplay();
// A display was named but cannot be reached: the program goes on without a window.
std::string runsWithoutWindowNote();
// A person sees the screen, but the part of the program that makes the window
// cannot be loaded (`why` is the loader's own text): it goes on without a window.
std::string windowModuleMissing(const std::string &why);

} // namespace quenby::msg
