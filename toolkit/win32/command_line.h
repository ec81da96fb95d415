// The program's argument text: what follows its own name on its command line,
// and the input path Windows means by it.
#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// The rest of `commandLine` after the program's name, skipped as the system
// skips it (up to the closing quote when it begins with one, otherwise up to
// the first space or tab) and the spaces and tabs after it; the rest is kept
// unchanged, quotes included.
std::wstring_view argumentText(std::wstring_view commandLine);

// The input path in `arguments` as Windows hands a path over. Neither a
// double quote nor a trailing blank can be part of a Windows file name, but
// the shell and Explorer put quotes around a path that holds a space, and a
// redirection such as "2> err.txt" leaves a space behind the path. So text
// without a quote is one path, spaces and all; text with quotes is read as
// the shell wrote it, blanks outside quotes parting paths, and the last path
// counts, as the last name of a drop on the window does; the path's trailing
// blanks go. Trailing dots stay: "." and ".." are paths too.
std::wstring inputPathOf(std::wstring_view arguments);

} // namespace toolkit::win32
