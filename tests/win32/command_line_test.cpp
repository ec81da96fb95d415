// The argument text: the command line after the program's name, as the
// system skips that name, with everything after it kept as it stands.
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

} // namespace
