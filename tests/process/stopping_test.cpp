// The program stops when it is asked to, by SIGTERM, whatever it is doing:
// reading and writing a big page, or turning the crank after a conversion.
// A page is then the whole earlier one or the whole new one, and nothing
// else is left beside it.
#include "support/processes.h"
#include "support/x_server.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const std::string goodMap = "#\n'p.gif'\nrect a.html 0,0 1,1\n";
const std::string earlierPage = "<html>\r\n<!-- the earlier page -->\r\n</map>\r\n";

std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
    // A link of a quarter of a gigabyte: seconds of reading, copying and writing.
    const std::uintmax_t linkSize = std::uintmax_t{256} << 20;
    for (const auto delay : {100ms, 400ms, 900ms}) {
        SCOPED_TRACE(delay.count());
        TempFolder folder;
        const fs::path map = folder.write("a.map", "#\n'p.gif'\nrect ");
        fs::resize_file(map, fs::file_size(map) + linkSize);
        std::ofstream(map, std::ios::binary | std::ios::in | std::ios::ate) << " 0,0 1,1\n";
        folder.write("a.map.html", earlierPage);

        const auto program = start(folder, withoutAScreen(folder));
        std::this_thread::sleep_for(delay);
        program->send(SIGTERM);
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
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!fs::exists(folder.path() / "a.map.html") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(fs::exists(folder.path() / "a.map.html"));
    ASSERT_TRUE(program->running());
    program->send(SIGTERM);
    EXPECT_EQ(program->waitForExit(1s), std::nullopt) << "it ended by itself, or not at once";
    EXPECT_FALSE(program->running());
    EXPECT_EQ(program->signal(), SIGTERM);
}
