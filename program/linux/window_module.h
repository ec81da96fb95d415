// The window module: where the program finds it (beside itself in a build,
// in its private library folder once installed, also when the installed tree
// was moved), and the child process that loads it and runs the window.
#pragma once

#include <string>

namespace launcher {

// Runs the window in this process, a child just forked by the launcher: on
// `platform`, telling the launcher through `launcher` what is settled.
// Never returns.
[[noreturn]] void runWindowInChild(const std::string &platform, int launcher, int argc, char **argv);

} // namespace launcher
