// Desktops whose services misbehave as a hostile desktop's would, each
// against both promises: the command line's page comes within 5 s of the
// start, and the program ends within 5 s of its status (here: of the crank's
// turns after the page, or of the page where no window could be used). A run
// that cannot reach a window says so in one note. The servers are the tests'
// own (hostile_desktop.py); the rows run side by side, each in its own folder.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

const std::string runsWithoutWindow = "お知らせ: 画面に接続できないので、ウィンドウなしで動きます。\n";

constexpr auto kPageLimit = 5s;
constexpr auto kEndLimit = 5s;
// The crank's seven turns and the end sound, where the window runs; the end
// sound waits at most three seconds for its device.
constexpr auto kCrank = 6s;

// Where a row's server listens: in the row's folder, as an X display's
// socket, or at a loopback TCP port.
enum class Listen { None, Folder, XDisplay, Tcp };
// What the run shows: its window, no window (one note), or either.
enum class Shown { Window, Note, Either };

// What a row's environment is made from.
struct Site {
    std::string address; // the server's address, as a bus is named
    std::string socket;  // the server's socket file
    std::string display; // the server's X display, or the tests' X server's
    fs::path runtime;    // the session's runtime folder
    std::string hostName;
};

struct Row {
    const char *name;
    const char *mode; // the server's mode, or null without one
    Listen listen;
    std::function<void(Environment &, const Site &)> desktop;
    Shown shown = Shown::Either;
    bool moduleCutShort = false;
};

void busesAt(Environment &env, const Site &site)
{
    env["DBUS_SESSION_BUS_ADDRESS"] = site.address;
    env["AT_SPI_BUS_ADDRESS"] = site.address;
    // The toolkit's accessibility bridge then connects whatever the bus says.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
}

const Row kRows[] = {
    {"a bus that floods its clients", "bus-flood", Listen::Folder, busesAt},
    {"a bus that says hello and then nothing", "bus-hello-only", Listen::Folder, busesAt},
    {"a bus that answers only its first connection", "bus-first-only", Listen::Folder, busesAt},
    {"a silent bus at a TCP address", "silent", Listen::Tcp, busesAt},
    {"a session bus that takes the connection and never answers", "silent", Listen::Folder,
     [](Environment &env, const Site &site) { env["DBUS_SESSION_BUS_ADDRESS"] = site.address; }},
    // The end sound waits for a device that never opens.
    {"a sound server that never answers", "silent", Listen::Folder,
     [](Environment &env, const Site &site) {
         env["PULSE_SERVER"] = "unix:" + site.socket;
         env["SDL_AUDIODRIVER"] = "pulseaudio";
     }},
    // The toolkit would open it while the application is made, before any page.
    {"a session manager that never answers", "silent", Listen::Folder,
     [](Environment &env, const Site &site) {
         env["SESSION_MANAGER"] = "local/" + site.hostName + ":" + site.socket;
     }},
    {"a display server that answers only its first connection", "x-first-only", Listen::XDisplay,
     [](Environment &env, const Site &site) { env["DISPLAY"] = site.display; }},
    {"a screen number the server lacks", nullptr, Listen::None,
     [](Environment &env, const Site &site) { env["DISPLAY"] = site.display + ".5"; }, Shown::Note},
    {"a server with no free client slot", "x-full", Listen::XDisplay,
     [](Environment &env, const Site &site) { env["DISPLAY"] = site.display; }, Shown::Note},
    {"a socket at WAYLAND_DISPLAY that is no compositor", "not-wayland", Listen::Folder,
     [](Environment &env, const Site &site) {
         env.erase("DISPLAY");
         env["WAYLAND_DISPLAY"] = site.socket;
     },
     Shown::Note},
    // The toolkit does not trim the name, so it names no platform at all.
    {"a platform name with blanks around it", nullptr, Listen::None,
     [](Environment &env, const Site &) { env["QT_QPA_PLATFORM"] = " xcb "; }},
    {"a list whose first way is turned down", "refuse", Listen::Folder,
     [](Environment &env, const Site &site) {
         env["QT_QPA_PLATFORM"] = "wayland;xcb";
         env["WAYLAND_DISPLAY"] = site.socket;
     },
     Shown::Window},
    {"a window module cut short", nullptr, Listen::None, [](Environment &, const Site &) {}, Shown::Note,
     true},
};

std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// An X display number that nothing serves on this machine.
std::string freeXDisplay(int &next)
{
    for (;; ++next)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(next)))
            return ":" + std::to_string(next++);
}

// One row's run, followed while it goes.
struct RowRun {
    const Row *row;
    TempFolder folder;
    std::unique_ptr<Child> server;
    std::unique_ptr<Child> program;
    Site site;
    fs::path xSocket; // a server's X socket, removed at the end
    Clock::time_point start;
    timespec startedAt{}; // the same moment by the file system's clock
    std::optional<Clock::duration> page;
    std::optional<Clock::duration> end;
    std::string setUp; // what went wrong before the program started
};

fs::path programFor(RowRun &run)
{
    if (!run.row->moduleCutShort)
        return QUENBY_BINARY;
    // The program finds its module beside itself; this one ends inside its code.
    const fs::path built(QUENBY_BINARY);
    const fs::path program = run.folder.path() / "bin" / "quenby";
    fs::create_directories(program.parent_path());
    fs::copy_file(built, program);
    const std::string module = readBytes(built.parent_path() / "libquenby-window.so");
    run.folder.write("bin/libquenby-window.so", module.substr(0, 64 << 10));
    return program;
}

// Starts the row's server, if it has one; its address is read by desktopOf().
void startServer(RowRun &run, const XServer &x, int &nextDisplay)
{
    const Row &row = *run.row;
    run.site = {{}, {}, x.display(), run.folder.path() / "runtime", hostName()};
    fs::create_directory(run.site.runtime);
    fs::permissions(run.site.runtime, fs::perms::owner_all, fs::perm_options::replace);
    if (!row.mode)
        return;
    std::string where = "tcp";
    if (row.listen == Listen::Folder) {
        run.site.socket = (run.site.runtime / "service").string();
        where = "unix:" + run.site.socket;
    } else if (row.listen == Listen::XDisplay) {
        run.site.display = freeXDisplay(nextDisplay);
        run.xSocket = "/tmp/.X11-unix/X" + run.site.display.substr(1);
        where = "unix:" + run.xSocket.string();
    }
    run.server =
        std::make_unique<Child>(std::vector<std::string>{"python3", QUENBY_HOSTILE_DESKTOP, row.mode, where,
                                                         "/tmp/.X11-unix/X" + x.display().substr(1)},
                                environmentWith({}));
}

// The row's desktop, once its server listens; empty where it did not start.
std::optional<Environment> desktopOf(RowRun &run, const XServer &x)
{
    if (run.server) {
        const auto ready = run.server->nextLine(10s);
        if (!ready || ready->rfind("ready ", 0) != 0)
            return std::nullopt;
        run.site.address = ready->substr(6);
    }
    Environment env = x.environment();
    env["XDG_RUNTIME_DIR"] = run.site.runtime.string();
    for (const char *service :
         {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER", "PULSE_SERVER"})
        env.erase(service);
    run.row->desktop(env, run.site);
    return env;
}

std::chrono::nanoseconds sinceEpoch(const timespec &t)
{
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// When the page was written, after the start: its modification time, which
// the rename that gives the page its name keeps.
std::optional<Clock::duration> pageWritten(const RowRun &run)
{
    struct stat page {};
    if (::stat((run.folder.path() / "photo.map.html").c_str(), &page) != 0)
        return std::nullopt;
    return std::chrono::duration_cast<Clock::duration>(sinceEpoch(page.st_mtim) - sinceEpoch(run.startedAt));
}

// Both promises and what the run said, once it has been followed.
void check(RowRun &run)
{
    ASSERT_TRUE(run.setUp.empty()) << run.setUp;
    run.program->finish(2s);
    ASSERT_TRUE(run.page) << "no page";
    EXPECT_LE(*run.page, kPageLimit);
    ASSERT_TRUE(run.end) << "still running: " << run.program->errors();
    EXPECT_LE(*run.end - *run.page, kCrank + kEndLimit);
    EXPECT_EQ(run.program->exitStatus(), 0);
    EXPECT_EQ(readBytes(run.folder.path() / "photo.map.html"), goodPage);
    const std::string &err = run.program->errors();
    if (run.row->shown == Shown::Window)
        EXPECT_EQ(err, "");
    else if (run.row->shown == Shown::Note)
        EXPECT_EQ(err, runsWithoutWindow);
    else
        EXPECT_TRUE(err.empty() || err == runsWithoutWindow) << err;
    EXPECT_FALSE(anyProcessWorksIn(run.folder.path())) << "a process of the run outlived it";
}

} // namespace

TEST(HostileDesktop, ThePageComesAndTheProgramEndsInTime)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"python3", "python3"});
    const XServer x;
    ASSERT_TRUE(x.started()) << "Xvfb did not start";
    std::vector<std::unique_ptr<RowRun>> runs;
    int nextDisplay = 5000 + ::getpid() % 1000;
    // The servers start side by side, then the programs one right after another.
    for (const Row &row : kRows) {
        runs.push_back(std::make_unique<RowRun>());
        runs.back()->row = &row;
        startServer(*runs.back(), x, nextDisplay);
    }
    std::vector<std::optional<Environment>> desktops;
    for (auto &run : runs) {
        desktops.push_back(desktopOf(*run, x));
        run->folder.write("photo.map", goodMap);
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RowRun &run = *runs[i];
        if (!desktops[i]) {
            run.setUp = "the server did not start";
            continue;
        }
        const fs::path program = programFor(run);
        ::clock_gettime(CLOCK_REALTIME, &run.startedAt);
        run.start = Clock::now();
        run.program = std::make_unique<Child>(std::vector<std::string>{program.string(), "photo.map"},
                                              *desktops[i], StartOptions{run.folder.path(), {}, true});
    }
    // Followed until every run has ended, or the last deadline has passed.
    const auto giveUp = Clock::now() + kPageLimit + kCrank + kEndLimit + 5s;
    for (bool going = true; going && Clock::now() < giveUp;) {
        going = false;
        for (auto &run : runs) {
            if (!run->program || run->end)
                continue;
            const auto now = Clock::now();
            // Reads what it says meanwhile, in a short slice that is also the wait.
            run->program->finish(2ms);
            if (!run->program->running()) {
                run->end = now - run->start;
                run->page = pageWritten(*run);
            } else {
                going = true;
            }
        }
    }
    for (auto &run : runs) {
        SCOPED_TRACE(run->row->name);
        check(*run);
        run->server.reset();
        if (!run->xSocket.empty())
            fs::remove(run->xSocket);
    }
}

TEST(HostileDesktop, AWindowModuleThatCannotLoadIsNotedWithItsFolderShownNotObeyed)
{
    // A display is named, so the module is loaded; it fails before any display is asked.
    const TempFolder folder;
    const fs::path bin = folder.path() / "bin\x1b[31m\x07\x9b";
    fs::create_directory(bin);
    fs::copy_file(QUENBY_BINARY, bin / "quenby");
    folder.write("bin\x1b[31m\x07\x9b/libquenby-window.so", "no module at all\n");
    folder.write("photo.map", goodMap);
    Child program({(bin / "quenby").string(), "photo.map"}, environmentWith({{"DISPLAY", ":1"}}),
                  StartOptions{folder.path(), {}, true});
    ASSERT_TRUE(program.finish(10s)) << "still running";
    EXPECT_EQ(program.exitStatus(), 0);
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
    const std::string &err = program.errors();
    EXPECT_EQ(err.rfind("お知らせ: ウィンドウの部品を読み込めないので、ウィンドウなしで動きます（", 0), 0u)
        << err;
    EXPECT_NE(err.find("/bin\\x1B[31m\\x07\\x9B/libquenby-window.so"), std::string::npos) << err;
    // (0x9B may stand inside a well-formed character of the note's own text.)
    EXPECT_EQ(err.find_first_of("\x1b\x07"), std::string::npos) << "a control reached the terminal";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one note: " << err;
}

TEST(HostileDesktop, AWindowThatFreezesWhileItsCrankTurnsStillEnds)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"});
    const XServer x;
    ASSERT_TRUE(x.started()) << "Xvfb did not start";
    const TempFolder folder;
    folder.write("photo.map", goodMap);
    Child program({QUENBY_BINARY, "photo.map"}, x.environment(), StartOptions{folder.path(), {}, true});
    ASSERT_TRUE(x.windowAt("Quenby V2")) << "no window: " << program.errors();
    // As a service the window waits on for ever would hold it, after the page.
    pid_t window = 0;
    std::ifstream("/proc/" + std::to_string(program.id()) + "/task/" + std::to_string(program.id()) +
                  "/children") >>
        window;
    ASSERT_GT(window, 0);
    ::kill(window, SIGSTOP);
    const auto frozen = Clock::now();
    EXPECT_EQ(program.waitForExit(kCrank + kEndLimit), 0) << "still running: " << program.running();
    EXPECT_LE(Clock::now() - frozen, kCrank + kEndLimit);
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
    EXPECT_TRUE(waitUntil([&] { return !anyProcessWorksIn(folder.path()); }, 5s)) << "the window outlived it";
}
