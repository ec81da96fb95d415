// The window as a screen reader meets it: on a private session bus with its
// own accessibility bus, a reader says it runs, reads the window's tree over
// the bus and presses STOP there, which ends the program as a click does.
// Skipped where the accessibility bus or its Python bindings are missing,
// and failed for it under CI.
#include "support/needed_tool.h"
#include "support/x_server.h"

#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

using namespace std::chrono_literals;

namespace {

const char *const kBusLauncher = "/usr/libexec/at-spi-bus-launcher";
// The system's own Python, which the bindings are packaged for: another one
// first on the path would not have them.
const char *const kPython = "/usr/bin/python3";

struct Part {
    int depth = 0;
    std::string role, name, description, actions, text;
};

Part parsed(const std::string &line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    fields.resize(6);
    return {std::atoi(fields[0].c_str()), fields[1], fields[2], fields[3], fields[4], fields[5]};
}

// Whether any process still runs with `text` in its environment.
bool anyProcessHolds(const std::string &text)
{
    DIR *proc = ::opendir("/proc");
    if (proc == nullptr)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        std::ifstream environ(std::string("/proc/") + entry->d_name + "/environ", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
        found = found || bytes.find(text) != std::string::npos;
    }
    ::closedir(proc);
    return found;
}

class ScreenReader : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"dbus-daemon", "dbus-daemon"}, {kPython, "python3-gi"},
                          {kBusLauncher, "at-spi2-core"});
        QUENBY_NEED(
            runTool({kPython, "-c", "import gi; gi.require_version('Atspi', '2.0')"}, environmentWith({}))
                ? ""
                : "the accessibility bus's Python bindings are not installed: install the package "
                  "gir1.2-atspi-2.0");
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
        busPath = (folder.path() / "bus").string();
        bus = std::make_unique<Child>(std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                                               "--print-address=1",
                                                               "--address=unix:path=" + busPath},
                                      server->environment());
        const auto address = bus->nextLine(15s);
        ASSERT_TRUE(address) << "the session bus did not start";
        env = server->environment();
        env["DBUS_SESSION_BUS_ADDRESS"] = *address;
        env.erase("AT_SPI_BUS_ADDRESS");
        // The launcher owns the accessibility service on the session bus and
        // starts the accessibility bus, whose registry comes when first asked.
        launcher = std::make_unique<Child>(std::vector<std::string>{kBusLauncher}, env);
        ASSERT_TRUE(waitUntil(
            [&] {
                return runTool({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                               env, 2s)
                    .has_value();
            },
            15s))
            << "the accessibility bus did not start";
    }

    void TearDown() override
    {
        // The launcher ends the accessibility bus it started when it ends
        // itself, which it does once its session bus is gone; killed, it
        // would leave that bus behind.
        bus.reset();
        if (launcher) {
            EXPECT_TRUE(launcher->waitForExit(15s)) << "the bus launcher outlived its session bus";
        }
        launcher.reset();
        // The registry goes with the accessibility bus it hangs on.
        if (!busPath.empty()) {
            EXPECT_TRUE(waitUntil([&] { return !anyProcessHolds(busPath); }, 15s))
                << "a process of the test's buses outlived them";
        }
    }

    TempFolder folder;
    std::unique_ptr<XServer> server;
    std::string busPath;
    std::unique_ptr<Child> bus;
    std::unique_ptr<Child> launcher;
    Environment env;
};

} // namespace

TEST_F(ScreenReader, ReadsTheWindowAndPressesStopThroughTheBus)
{
    Child reader({kPython, QUENBY_ACCESSIBILITY_READER, "Quenby V2", "STOP"}, env, {.keepErrors = true});
    ASSERT_TRUE(reader.waitForLine("listening", 15s)) << reader.output() << reader.errors();
    Child program({QUENBY_BINARY}, env, {.workingDirectory = folder.path()});

    std::vector<Part> tree;
    while (auto line = reader.nextLine(30s)) {
        if (*line == "tree-end")
            break;
        ASSERT_EQ(line->rfind("error:", 0), std::string::npos) << *line << reader.errors();
        tree.push_back(parsed(*line));
    }
    ASSERT_FALSE(tree.empty()) << reader.output() << reader.errors();
    std::map<std::string, Part> byName;
    for (const Part &part : tree)
        byName.emplace(part.name, part);

    EXPECT_EQ(tree.front().role, "frame");
    EXPECT_EQ(tree.front().name, "Quenby V2");
    struct Case {
        const char *name;
        const char *role;
        const char *actions;
        const char *text;
    };
    const Case cases[] = {
        {"閉じる", "push button", "Press", ""},
        {"最小化", "push button", "Press", ""},
        {"STOP", "push button", "Press", ""},
        {"ここにファイルをドロップしてね", "label", "", "ここにファイルをドロップしてね"},
        // The controls only the keyboard reaches, by what they hold or do.
        {"ドロップの受け付け開始", "push button", "Press", ""},
        {"入力ファイルのパス", "text", "", "Text1"},
        {"矩形の行 1", "text", "", "Text2"},
        {"矩形の行 13", "text", "", "Text2"},
        {"書き出した領域のプレビュー", "list", "", ""},
        {"コマンド ライン引数の表示", "push button", "Press", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(byName.count(c.name)) << "not in the tree";
        const Part &part = byName.at(c.name);
        EXPECT_EQ(part.role, c.role);
        EXPECT_NE(part.actions.find(c.actions), std::string::npos) << part.actions;
        EXPECT_EQ(part.text, c.text);
    }
    EXPECT_FALSE(byName.at("STOP").description.empty());

    ASSERT_TRUE(reader.waitForLine("pressed", 15s)) << reader.output() << reader.errors();
    EXPECT_EQ(program.waitForExit(15s), 0) << "STOP pressed through the bus did not end the program";
    EXPECT_EQ(reader.waitForExit(15s), 0) << reader.errors();
}
