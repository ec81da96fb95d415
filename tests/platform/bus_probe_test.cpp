// The bus probe against a bus daemon of the test's own, a socket that never
// answers, and addresses that name nothing: which answer each gets, through
// the address forms the bus library takes. Skipped where the daemon is not
// installed.
#include "platform/linux/bus_probe.h"
#include "support/needed_tool.h"
#include "support/processes.h"
#include "support/silent_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace std::chrono_literals;
using platform::bus::Answer;
using platform::bus::Session;

namespace {

std::string escaped(const std::string &text)
{
    std::string out;
    for (const char c : text)
        out += c == '/' ? std::string("%2f") : std::string(1, c);
    return out;
}

} // namespace

TEST(BusProbe, TellsABusThatAnswersFromOneThatIsSilentOrAbsent)
{
    QUENBY_NEED_TOOLS({"dbus-daemon", "dbus-daemon"});
    const TempFolder folder;
    const SilentServer silent(folder.path() / "silent");
    ASSERT_TRUE(silent.listening());
    const std::string abstractName = "quenby-probe-" + std::to_string(::getpid());
    Child daemon({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                  "--address=unix:abstract=" + abstractName},
                 environmentWith({}));
    const auto busAddress = daemon.nextLine(15s);
    ASSERT_TRUE(busAddress) << "the bus daemon did not start";
    const std::string silentPath = silent.path().string();
    const std::string absent = (folder.path() / "absent").string();

    const struct {
        const char *what;
        std::string addresses;
        Answer answer;
    } cases[] = {
        {"the daemon, as it gives its address", *busAddress, Answer::Answers},
        {"the daemon by its abstract name alone", "unix:abstract=" + abstractName, Answer::Answers},
        {"a socket that never answers", "unix:path=" + silentPath, Answer::Silent},
        {"its path escaped", "unix:path=" + escaped(silentPath) + ",guid=0123", Answer::Silent},
        {"after an address that names nothing", "unix:path=" + absent + ";unix:path=" + silentPath,
         Answer::Silent},
        {"nothing at the address", "unix:path=" + absent, Answer::Unreached},
        {"a kind the probe does not speak, first", "tcp:host=127.0.0.1,port=9;unix:path=" + silentPath,
         Answer::Unreached},
        {"no address", "", Answer::Unreached},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Session(c.addresses, 2s).answer(), c.answer) << c.addresses;
    }

    // No accessibility service runs on this bus, so it names no bus.
    Session session(*busAddress, 2s);
    EXPECT_EQ(session.accessibilityBus(2s), std::nullopt);
}
