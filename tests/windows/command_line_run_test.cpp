// quenby.exe started the ways Windows starts it: a path in double quotes, as
// Explorer and the shells write one that holds a space; several quoted paths,
// as several files dropped on the icon at once; and a redirection of standard
// error through the command prompt, which leaves a space behind the path.
#include "support/example_map.h"
#include "support/program_run.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path &path)
{
    return "\"" + utf8Of(path) + "\"";
}

fs::path commandPrompt()
{
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return fs::path(system) / L"cmd.exe";
}

TEST(WindowsCommandLine, QuotedAndRedirectedPathsConvertTheFileTheyName)
{
    TempFolder folder;
    const fs::path spaced = folder.write(fromUtf8("my maps\\地図 の photo.map"), goodMap);
    const fs::path plain = folder.write("maps\\photo.map", goodMap);

    struct Case {
        const char *name;
        std::string arguments;
        fs::path converted;
    };
    const Case cases[] = {
        {"a quoted path that holds a space", quoted(spaced), spaced},
        {"a quoted path and the space of a redirection", quoted(spaced) + " ", spaced},
        {"an unquoted path and trailing spaces", utf8Of(plain) + "  ", plain},
        {"an unquoted path that holds a space", utf8Of(spaced), spaced},
        {"several quoted paths: the last one", quoted(plain) + " " + quoted(spaced), spaced},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(plain.wstring() + L".html");
        fs::remove(spaced.wstring() + L".html");
        ProgramOptions options;
        options.args = {c.arguments};
        options.workingDirectory = folder.path();
        const ProgramRun run = runProgram(options);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_EQ(readBytes(c.converted.wstring() + L".html"), goodPage);
        // Only the named file is converted, and no page has a space or a quote added to its name.
        std::vector<std::string> expected{"photo.map", "地図 の photo.map"};
        expected.push_back(utf8Of(c.converted.filename()) + ".html");
        std::vector<std::string> found = namesIn(folder.path() / L"maps");
        const std::vector<std::string> spacedNames = namesIn(folder.path() / L"my maps");
        found.insert(found.end(), spacedNames.begin(), spacedNames.end());
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"maps", "my maps"}));
}

TEST(WindowsCommandLine, APathEndingInDotsOrSpacesNamesThePageAfterTheFileWindowsOpened)
{
    TempFolder folder;
    const fs::path map = folder.write("photo.map", goodMap);
    for (const char *ending : {".", ". .", "..", " ."}) {
        SCOPED_TRACE(std::string("photo.map") + ending);
        fs::remove(map.wstring() + L".html");
        ProgramOptions options;
        options.args = {"\"" + utf8Of(map) + ending + "\""};
        options.workingDirectory = folder.path();
        const ProgramRun run = runProgram(options);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(readBytes(map.wstring() + L".html"), goodPage);
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"photo.map", "photo.map.html"}));
    }
}

TEST(WindowsCommandLine, ARedirectionFromTheCommandPromptConvertsThePathBeforeIt)
{
    TempFolder folder;
    folder.write("photo.map", goodMap);
    // The prompt hands the program the text before "2>", its space included.
    ProgramOptions options;
    options.program = commandPrompt();
    options.workingDirectory = folder.path();
    options.args = {"/c \"" + quoted(builtProgram()) + " photo.map 2> err.txt\""};
    const ProgramRun run = runProgram(options);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(readBytes(folder.path() / L"photo.map.html"), goodPage);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"err.txt", "photo.map", "photo.map.html"}));
    EXPECT_EQ(readBytes(folder.path() / L"err.txt"), "");
}

} // namespace
