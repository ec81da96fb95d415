// The program's argument text: what follows its own name on its command line.
#pragma once

#include <string_view>

namespace toolkit::win32 {

// The rest of `commandLine` after the program's name, skipped as the system
// skips it (up to the closing quote when it begins with one, otherwise up to
// the first space or tab) and the spaces and tabs after it; the rest is kept
// unchanged, quotes included.
std::wstring_view argumentText(std::wstring_view commandLine);

} // namespace toolkit::win32
