// What the binding for runs without a person offers beyond the seam: it makes
// no widget, plays no sound and shows no box; its timers come due at once, in
// the order their intervals give, and every message goes to standard error.
#pragma once

#include <string>

namespace toolkit::headless {

// The text the window's logic reads as its command line.
void setCommandLine(std::string text);

} // namespace toolkit::headless
