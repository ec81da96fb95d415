// The program stops when it is asked to, by SIGTERM, whatever it is doing:
// reading, building or writing a big page, or turning the crank after a conversion.
// A page is then the whole earlier one or the whole new one, and nothing
// else is left beside it.
#include "support/example_map.h"
#include "support/held_process.h"
#include "support/processes.h"
#include "support/x_server.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string earlierPage = "<html>\r\n<!-- the earlier page -->\r\n</map>\r\n";

std::unique_ptr<Child> start(const TempFolder &folder, const Environment &env)
{
    return std::make_unique<Child>(std::vector<std::string>{QUENBY_BINARY, "a.map"}, env,
                                   StartOptions{folder.path(), {}, true});
}

Environment withoutAScreen(const TempFolder &folder)
{
    return environmentWith({{"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", folder.path().string()}});
}

} // namespace

TEST(Stopping, SigtermEndsTheProgramWhileItConvertsABigPage)
{
    // A link of 64 MB: long enough a read, build and write for each to be
    // seen, and held, from outside.
    const std::uintmax_t linkSize = std::uintmax_t{64} << 20;
    struct Moment {
        const char *name;
        std::function<bool(const fs::path &folder, pid_t)> reached;
    };
    // The names of the files the program holds open in the folder.
    const auto inFolder = [](const fs::path &folder, pid_t pid) {
        std::vector<std::string> names;
        for (const auto &file : openFilesOf(pid))
            if (file.parent_path() == fs::canonical(folder))
                names.push_back(file.filename().string());
        return names;
    };
    const auto earlierStands = [&](const fs::path &folder) {
        return fs::file_size(folder / "a.map.html") == earlierPage.size();
    };
    const Moment moments[] = {
        {"while it reads the map",
         [&](const fs::path &folder, pid_t pid) {
             return inFolder(folder, pid) == std::vector<std::string>{"a.map"};
         }},
        {"while it holds the map and builds the page, with no file open",
         [&](const fs::path &folder, pid_t pid) {
             return inFolder(folder, pid).empty() && residentBytesOf(pid) > linkSize && earlierStands(folder);
         }},
        {"while it writes the new page beside the earlier one",
         [&](const fs::path &folder, pid_t pid) {
             const auto open = inFolder(folder, pid);
             return !open.empty() && std::ranges::none_of(open, [](const std::string &name) {
                 return name == "a.map" || name == "a.map.html";
             });
         }},
    };
    for (const auto &moment : moments) {
        SCOPED_TRACE(moment.name);
        TempFolder folder;
        const fs::path map = folder.write("a.map", "#\n'p.gif'\nrect ");
        fs::resize_file(map, fs::file_size(map) + linkSize);
        std::ofstream(map, std::ios::binary | std::ios::in | std::ios::ate) << " 0,0 1,1\n";
        folder.write("a.map.html", earlierPage);

        // A run that went past the moment before it was seen (its new page
        // stands) makes way for another.
        std::unique_ptr<Child> program;
        for (int attempt = 0; attempt < 10 && !program; ++attempt) {
            program = start(folder, withoutAScreen(folder));
            if (!holdWhen(
                    program->id(), [&] { return moment.reached(folder.path(), program->id()); }, 60s,
                    [&] { return !earlierStands(folder.path()); })) {
                program.reset();
                for (const auto &name : namesIn(folder.path()))
                    if (name != "a.map")
                        fs::remove(folder.path() / name);
                folder.write("a.map.html", earlierPage);
            }
        }
        ASSERT_TRUE(program) << "that moment never came";
        program->send(SIGTERM);
        letGo(program->id());
        EXPECT_EQ(program->waitForExit(10s), std::nullopt) << "it ended by itself: " << program->errors();
        EXPECT_EQ(program->signal(), SIGTERM);
        EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a.map", "a.map.html"}));
        const auto pageSize = fs::file_size(folder.path() / "a.map.html");
        EXPECT_TRUE(pageSize == earlierPage.size() || pageSize > linkSize) << pageSize;
    }
}

TEST(Stopping, SigtermEndsTheProgramWhileTheCrankTurns)
{
    // The crank turns only on a screen: without one the run ends with its page.
    const XServer x;
    ASSERT_TRUE(x.started());
    TempFolder folder;
    folder.write("a.map", goodMap);
    const auto program = start(folder, x.environment());
    // The page stands once the conversion is done; the animation and the end sound take seconds more.
    ASSERT_TRUE(holdWhen(
        program->id(), [&] { return fs::exists(folder.path() / "a.map.html"); }, 30s))
        << "the page never stood while the program ran: " << program->errors();
    program->send(SIGTERM);
    letGo(program->id());
    EXPECT_EQ(program->waitForExit(10s), std::nullopt) << "it ended by itself";
    EXPECT_FALSE(program->running());
    EXPECT_EQ(program->signal(), SIGTERM);
    EXPECT_EQ(readBytes(folder.path() / "a.map.html"), goodPage);
}

TEST(Stopping, EachSignalOfAUserEndsTheWindowAndTheProgramTogether)
{
    const XServer x;
    ASSERT_TRUE(x.started());
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const TempFolder folder;
        // Without a map the window waits for a drop for as long as it is left.
        Child program({QUENBY_BINARY}, x.environment(), StartOptions{folder.path(), {}, true});
        ASSERT_TRUE(x.windowAt("Quenby V2")) << "no window: " << program.errors();
        program.send(signalNumber);
        program.waitForExit(10s);
        EXPECT_FALSE(program.running()) << "it went on";
        EXPECT_EQ(program.signal(), signalNumber);
        // The window's process went with it: nothing is left working in the folder.
        EXPECT_TRUE(waitUntil([&] { return !anyProcessWorksIn(folder.path()); }, 5s))
            << "the window outlived the program";
    }
}

TEST(Stopping, ATerminalStopHoldsTheWindowTooUntilTheProgramGoesOn)
{
    const XServer x;
    ASSERT_TRUE(x.started());
    const TempFolder folder;
    Child program({QUENBY_BINARY}, x.environment(), StartOptions{folder.path(), {}, true});
    ASSERT_TRUE(x.windowAt("Quenby V2")) << "no window: " << program.errors();
    const auto stateOf = [](pid_t pid) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        return close == std::string::npos || close + 2 >= text.size() ? '\0' : text[close + 2];
    };
    // The window's process, the program's one child.
    pid_t window = 0;
    std::ifstream(
        ("/proc/" + std::to_string(program.id()) + "/task/" + std::to_string(program.id()) + "/children")) >>
        window;
    ASSERT_GT(window, 0);
    program.send(SIGTSTP);
    EXPECT_TRUE(waitUntil([&] { return stateOf(program.id()) == 'T' && stateOf(window) == 'T'; }, 5s))
        << "both stop";
    program.send(SIGCONT);
    EXPECT_TRUE(waitUntil([&] { return stateOf(program.id()) != 'T' && stateOf(window) != 'T'; }, 5s))
        << "both go on";
    program.send(SIGTERM);
    program.waitForExit(10s);
    EXPECT_EQ(program.signal(), SIGTERM);
}
