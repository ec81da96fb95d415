// quenby.exe started the ways Windows starts it: a path in double quotes, as
// Explorer and the shells write one that holds a space; several quoted paths,
// as several files dropped on the icon at once; and a redirection of standard
// error through the command prompt, which leaves a space behind the path.
#include "program_run.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace windows_test;

namespace {

namespace fs = std::filesystem;

const std::string map = "#$ comment\n#$ picture 'photo.gif'\nrect a.html 0,0 80,40\n";

std::wstring quoted(const fs::path &path)
{
    return L"\"" + path.wstring() + L"\"";
}

std::vector<std::wstring> namesIn(const fs::path &folder)
{
    std::vector<std::wstring> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().wstring());
    std::sort(names.begin(), names.end());
    return names;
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
    folder.makeFolders(L"my maps");
    folder.makeFolders(L"maps");
    const fs::path spaced = folder.write(L"my maps\\地図 の photo.map", map);
    const fs::path plain = folder.write(L"maps\\photo.map", map);

    struct Case {
        const char *name;
        std::wstring arguments;
        fs::path converted;
    };
    const Case cases[] = {
        {"a quoted path that holds a space", quoted(spaced), spaced},
        {"a quoted path and the space of a redirection", quoted(spaced) + L" ", spaced},
        {"an unquoted path and trailing spaces", plain.wstring() + L"  ", plain},
        {"an unquoted path that holds a space", spaced.wstring(), spaced},
        {"several quoted paths: the last one", quoted(plain) + L" " + quoted(spaced), spaced},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(plain.wstring() + L".html");
        fs::remove(spaced.wstring() + L".html");
        RunOptions options;
        options.arguments = c.arguments;
        options.workingDirectory = folder.path();
        const ProgramRun run = runProgram(options);
        EXPECT_EQ(run.exitStatus, 0u) << run.err;
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_EQ(readBytes(c.converted.wstring() + L".html").substr(0, 6), "<html>");
        // Only the named file is converted, and no page has a space or a quote added to its name.
        std::vector<std::wstring> expected{L"photo.map", L"地図 の photo.map"};
        expected.push_back(c.converted.filename().wstring() + L".html");
        std::vector<std::wstring> found = namesIn(folder.path() / L"maps");
        const std::vector<std::wstring> spacedNames = namesIn(folder.path() / L"my maps");
        found.insert(found.end(), spacedNames.begin(), spacedNames.end());
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected);
    }
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"maps", L"my maps"}));
}

TEST(WindowsCommandLine, ARedirectionFromTheCommandPromptConvertsThePathBeforeIt)
{
    TempFolder folder;
    folder.write(L"photo.map", map);
    // The prompt hands the program the text before "2>", its space included.
    RunOptions options;
    options.program = commandPrompt();
    options.workingDirectory = folder.path();
    options.arguments = L"/c \"" + quoted(quenbyProgram()) + L" photo.map 2> err.txt\"";
    const ProgramRun run = runProgram(options);
    EXPECT_EQ(run.exitStatus, 0u) << run.err;
    EXPECT_EQ(readBytes(folder.path() / L"photo.map.html").substr(0, 6), "<html>");
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"err.txt", L"photo.map", L"photo.map.html"}));
    EXPECT_EQ(readBytes(folder.path() / L"err.txt"), "");
}

} // namespace
