// The command line as the window's logic reads it on Linux: the arguments
// after the program's own name, joined by single spaces, since the whole text
// is one path as the user gave it.
#pragma once

#include <string>

namespace toolkit::linux_start {

inline std::string commandLineOf(int argc, char **argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

} // namespace toolkit::linux_start
