// The window's sounds reach a sound server of the test's own as event sounds,
// so the desktop's settings for event sounds govern them. Skipped where the
// sound server, its tools or Xvfb are not installed.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(EventSounds, TheSoundServerGetsThemAsEventSounds)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"pulseaudio", "pulseaudio"}, {"pactl", "pulseaudio-utils"});
    const XServer server;
    ASSERT_TRUE(server.started()) << "Xvfb did not start";
    const TempFolder home, folder;
    const std::string socket = (home.path() / "native").string();
    // A server with a sink that plays to nowhere, for this test alone; no bus.
    const Environment soundEnv = environmentWith({{"HOME", home.path().string()},
                                                  {"XDG_RUNTIME_DIR", home.path().string()},
                                                  {"DBUS_SESSION_BUS_ADDRESS", ""},
                                                  {"PULSE_SERVER", "unix:" + socket}});
    Child soundServer({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                       "module-native-protocol-unix socket=" + socket + " auth-anonymous=1", "-L",
                       "module-null-sink"},
                      soundEnv);
    ASSERT_TRUE(waitUntil(
        [&] {
            return runTool({"pactl", "info"}, soundEnv).has_value();
        },
        15s))
        << "the sound server did not start";

    folder.write("photo.map", goodMap);
    Environment env = server.environment();
    env["PULSE_SERVER"] = "unix:" + socket;
    env["SDL_AUDIODRIVER"] = "pulseaudio";
    env.erase("PULSE_PROP");
    for (auto entry = env.begin(); entry != env.end();)
        entry = entry->first.rfind("PULSE_PROP_", 0) == 0 ? env.erase(entry) : std::next(entry);
    Child program({QUENBY_BINARY, "photo.map"}, env, {folder.path()});

    // The device stays open until the program ends, so its stream is there
    // from the start sound on.
    std::string streams;
    EXPECT_TRUE(waitUntil(
        [&] {
            streams = runTool({"pactl", "list", "sink-inputs"}, soundEnv).value_or("");
            return streams.find("application.name = \"quenby\"") != std::string::npos;
        },
        15s))
        << "no sound reached the server";
    EXPECT_NE(streams.find("media.role = \"event\""), std::string::npos) << streams;
    EXPECT_EQ(program.waitForExit(30s), 0);
}
