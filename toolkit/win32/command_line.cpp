/*
 * Reduces the process's raw command line to a single input path. The program's own name is cut off
 * the front first, then the remainder is read as one path or as quoted, blank-separated paths, and
 * the result is narrowed for the rest of the program. Only the last step asks the system for the
 * text; the two before it work on whatever they are given.
 */
#include "toolkit/win32/command_line.h"

#include "toolkit/toolkit.h"
#include "util/wide_text.h"

#include <utility>

namespace toolkit::win32 {
namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

} // namespace

std::wstring_view argumentText(std::wstring_view commandLine)
{
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        const std::size_t closing = commandLine.find(L'"', 1);
        // Without a closing quote the name takes up the whole line and no arguments remain.
        at = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
    } else {
        while (at < commandLine.size() && !isBlank(commandLine[at]))
            ++at;
    }
    while (at < commandLine.size() && isBlank(commandLine[at]))
        ++at;
    return commandLine.substr(at);
}

std::wstring inputPathOf(std::wstring_view arguments)
{
    std::wstring path;
    if (arguments.find(L'"') == std::wstring_view::npos) {
        path = arguments;
    } else {
        // Backslashes are taken as they stand, not as escapes of a quote: a
        // path holds no quote to escape, and "C:\" must stay the root of C:.
        std::wstring last;
        bool quoted = false;
        bool inPath = false;
        for (const wchar_t c : arguments) {
            if (isBlank(c) && !quoted) {
                if (inPath)
                    last = std::exchange(path, {});
                inPath = false;
                continue;
            }
            if (c == L'"')
                quoted = !quoted;
            else
                path += c;
            // A quote alone also begins a path, so an empty pair counts: a "" gives an empty
            // result, not a.
            inPath = true;
        }
        // A blank after the final path has already moved it to last: "a b" c followed by a space
        // ends with path empty and last holding c.
        if (!inPath)
            path = std::move(last);
    }
    while (!path.empty() && isBlank(path.back()))
        path.pop_back();
    return path;
}

} // namespace toolkit::win32

namespace toolkit {

std::string commandLineText()
{
    return wideText::narrow(win32::inputPathOf(win32::argumentText(GetCommandLineW())));
}

} // namespace toolkit
