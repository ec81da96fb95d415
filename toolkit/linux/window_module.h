// The window module: where the program finds it (beside itself in a build,
// in its private library folder once installed, also when the installed tree
// was moved), loading it, and starting its toolkit in a child to see whether
// a screen the toolkit drives itself can be opened.
#pragma once

#include "toolkit/linux/window_entry.h"

#include <string>

namespace toolkit::linux_start {

// The module's entry, or null with `why` set when it cannot be loaded.
using WindowMain = int (*)(int, char **, const QuenbyWindowStart *);
WindowMain loadWindowModule(std::string &why);

// Starts the toolkit on `platform` in a child process, which a toolkit that
// cannot open its screen may end by a signal; false also when it has not
// answered within a few seconds.
bool toolkitStartsInChild(const std::string &platform);

} // namespace toolkit::linux_start
