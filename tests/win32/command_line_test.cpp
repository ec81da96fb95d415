// The argument text: the command line after the program's name, as the
// system skips that name, with everything after it kept as it stands; and the
// input path Windows means by it.
#include "toolkit/win32/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, SkipsTheProgramsNameAsTheSystemDoes)
{
    struct Case {
        const wchar_t *commandLine;
        const wchar_t *arguments;
    };
    const Case cases[] = {
        {L"quenby.exe", L""},
        {L"quenby.exe   ", L""},
        {L"quenby.exe C:\\maps\\a.map", L"C:\\maps\\a.map"},
        {L"quenby.exe \t C:\\maps\\a.map", L"C:\\maps\\a.map"},
        {L"\"C:\\Program Files\\Quenby\\quenby.exe\" a.map", L"a.map"},
        // Quotes, inner spaces and trailing blanks of the arguments stay.
        {L"quenby.exe \"C:\\my maps\\a.map\"", L"\"C:\\my maps\\a.map\""},
        {L"quenby.exe a.map b.map  ", L"a.map b.map  "},
        {L"quenby.exe C:\\地図\\ａ.map", L"C:\\地図\\ａ.map"},
        // A quoted name ends at its closing quote, even with no blank after it.
        {L"\"C:\\q u\\quenby.exe\"a.map", L"a.map"},
        {L"\"C:\\unclosed quenby.exe a.map", L""},
        // Only a space or a tab ends an unquoted name.
        {L"C:\\q\"u\"enby.exe x", L"x"},
        {L"", L""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolkit::win32::argumentText(c.commandLine), c.arguments) << c.commandLine;
}

TEST(CommandLineTest, TheInputPathIsTheTextWithoutTheShellsQuotesAndTrailingBlanks)
{
    struct Case {
        const wchar_t *arguments;
        const wchar_t *path;
    };
    const Case cases[] = {
        {L"", L""},
        {L"   ", L""},
        // Unquoted text is one path: inner spaces stay, trailing blanks of a
        // redirection ("a.map 2> err.txt") go.
        {L"C:\\my maps\\a.map", L"C:\\my maps\\a.map"},
        {L"C:\\maps\\a.map ", L"C:\\maps\\a.map"},
        {L"C:\\maps\\a.map \t ", L"C:\\maps\\a.map"},
        {L"C:\\地図 の\\ａ.map ", L"C:\\地図 の\\ａ.map"},
        // One quoted path, as the shell and Explorer write it.
        {L"\"C:\\my maps\\a.map\"", L"C:\\my maps\\a.map"},
        {L"\"C:\\my maps\\a.map\"  ", L"C:\\my maps\\a.map"},
        {L"\"C:\\my maps\\a.map \"", L"C:\\my maps\\a.map"},
        {L"\"C:\\my maps\\a.map", L"C:\\my maps\\a.map"},
        // Several files dropped on the icon at once: the last one counts.
        {L"\"C:\\a b\\x.map\" \"C:\\c\\y.map\"", L"C:\\c\\y.map"},
        {L"\"C:\\a b\\x.map\" \"C:\\c d\\y.map\" ", L"C:\\c d\\y.map"},
        {L"C:\\x.map \"C:\\c d\\y.map\"", L"C:\\c d\\y.map"},
        {L"\"C:\\c d\\y.map\" C:\\x.map", L"C:\\x.map"},
        // Quotes around part of a path join it, as the shell reads them.
        {L"C:\\\"my maps\"\\a.map", L"C:\\my maps\\a.map"},
        // A backslash before a quote is a folder's end, not an escape.
        {L"\"C:\\\"", L"C:\\"},
        {L"\"\"", L""},
        // Dots are left as they are: "." and ".." are paths.
        {L"..", L".."},
        {L"a.map.", L"a.map."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(toolkit::win32::inputPathOf(c.arguments), c.path) << c.arguments;
}

} // namespace
