// A desktop whose optional services have gone quiet: a sound server, a
// session bus or a session manager takes the window's connection and never
// answers (the accessibility bus: accessibility_bus_test.cpp). The page still comes and the program still
// ends by itself. The limit only keeps a hung program from hanging the test.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/silent_server.h"
#include "support/x_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

struct QuietService {
    const char *name;
    const char *variable;
    // The variable's value for a service listening at the given socket.
    std::string (*address)(const std::string &socket);
    const char *audioDriver;
};

std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

const QuietService kQuietServices[] = {
    // The end sound waits for a device that never opens.
    {"SoundServer", "PULSE_SERVER", [](const std::string &s) { return "unix:" + s; }, "pulseaudio"},
    // The toolkit's accessibility bridge and SDL's audio thread say hello to it.
    {"SessionBus", "DBUS_SESSION_BUS_ADDRESS", [](const std::string &s) { return "unix:path=" + s; },
     "dummy"},
    // The toolkit opens it while the application is made, before any page.
    {"SessionManager", "SESSION_MANAGER",
     [](const std::string &s) { return "local/" + hostName() + ":" + s; }, "dummy"},
};

void PrintTo(const QuietService &service, std::ostream *out)
{
    *out << service.name;
}

class QuietDesktop : public testing::TestWithParam<QuietService> {};

// Converts the good map on `server` with `env` and checks that the page
// comes and the program ends.
void expectPageAndEnd(const TempFolder &folder, const Environment &env)
{
    folder.write("photo.map", goodMap);
    Child program({QUENBY_BINARY, "photo.map"}, env, {folder.path()});
    EXPECT_EQ(program.waitForExit(30s), 0) << "still running: " << program.running();
    EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
}

} // namespace

TEST_P(QuietDesktop, ThePageComesAndTheProgramEnds)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"});
    const XServer server;
    ASSERT_TRUE(server.started()) << "Xvfb did not start";
    const TempFolder folder;
    const SilentServer service(folder.path() / "service");
    ASSERT_TRUE(service.listening());

    const QuietService &quiet = GetParam();
    Environment env = server.environment();
    for (const char *other : {"PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"})
        env.erase(other);
    env[quiet.variable] = quiet.address(service.path().string());
    env["SDL_AUDIODRIVER"] = quiet.audioDriver;
    expectPageAndEnd(folder, env);
}

INSTANTIATE_TEST_SUITE_P(Services, QuietDesktop, testing::ValuesIn(kQuietServices),
                         [](const auto &info) { return std::string(info.param.name); });
