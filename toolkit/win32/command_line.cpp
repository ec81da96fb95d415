#include "toolkit/win32/command_line.h"

#include "toolkit/toolkit.h"
#include "util/wide_text.h"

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
        at = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
    } else {
        while (at < commandLine.size() && !isBlank(commandLine[at]))
            ++at;
    }
    while (at < commandLine.size() && isBlank(commandLine[at]))
        ++at;
    return commandLine.substr(at);
}

} // namespace toolkit::win32

namespace toolkit {

std::string commandLineText()
{
    return wideText::narrow(win32::argumentText(GetCommandLineW()));
}

} // namespace toolkit
