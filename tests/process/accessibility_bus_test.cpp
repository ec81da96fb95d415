// The accessibility bus that the toolkit's accessibility bridge would wait on
// never answers, as a hung bus launcher leaves it, while the session bus does:
// the page comes and the program ends. The bus is named either on the X root
// window, by the accessibility service on the session bus, or in the
// environment, which the bridge takes before either. Built where the
// bus library's headers are installed; skipped where Xvfb, xprop or the bus
// daemon are not, and failed for it under CI.
#include "support/example_map.h"
#include "support/needed_tool.h"
#include "support/silent_server.h"
#include "support/x_server.h"

#include <atomic>
#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Owns the accessibility service's name on a bus, says a screen reader runs,
// and answers every request for its bus's address with `address`.
class AccessibilityService {
  public:
    AccessibilityService(const std::string &busAddress, std::string address) : answer(std::move(address))
    {
        connection = dbus_connection_open_private(busAddress.c_str(), nullptr);
        if (connection == nullptr)
            return;
        if (!dbus_bus_register(connection, nullptr) ||
            dbus_bus_request_name(connection, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            return;
        named = true;
        dbus_connection_add_filter(connection, &AccessibilityService::handle, this, nullptr);
        serving = std::thread([this] {
            while (!stopping && dbus_connection_read_write_dispatch(connection, 50)) {
            }
        });
    }
    ~AccessibilityService()
    {
        stopping = true;
        if (serving.joinable())
            serving.join();
        if (connection != nullptr) {
            dbus_connection_close(connection);
            dbus_connection_unref(connection);
        }
    }
    AccessibilityService(const AccessibilityService &) = delete;
    AccessibilityService &operator=(const AccessibilityService &) = delete;

    bool serves() const { return named; }

  private:
    static DBusHandlerResult handle(DBusConnection *connection, DBusMessage *message, void *self)
    {
        DBusMessage *reply = nullptr;
        if (dbus_message_is_method_call(message, "org.a11y.Bus", "GetAddress")) {
            reply = dbus_message_new_method_return(message);
            const char *text = static_cast<AccessibilityService *>(self)->answer.c_str();
            dbus_message_append_args(reply, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        } else if (dbus_message_is_method_call(message, DBUS_INTERFACE_PROPERTIES, "Get")) {
            // Every switch of the service's status is on: a screen reader
            // runs, and the toolkit then asks for the bus's address.
            reply = dbus_message_new_method_return(message);
            DBusMessageIter body, variant;
            const dbus_bool_t on = TRUE;
            dbus_message_iter_init_append(reply, &body);
            dbus_message_iter_open_container(&body, DBUS_TYPE_VARIANT, DBUS_TYPE_BOOLEAN_AS_STRING, &variant);
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &on);
            dbus_message_iter_close_container(&body, &variant);
        } else {
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        }
        dbus_connection_send(connection, reply, nullptr);
        dbus_message_unref(reply);
        return DBUS_HANDLER_RESULT_HANDLED;
    }

    std::string answer;
    DBusConnection *connection = nullptr;
    bool named = false;
    std::atomic<bool> stopping = false;
    std::thread serving;
};

class QuietAccessibilityBus : public testing::Test {
  protected:
    void SetUp() override
    {
        QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xprop", "x11-utils"}, {"dbus-daemon", "dbus-daemon"});
        server = std::make_unique<XServer>();
        ASSERT_TRUE(server->started()) << "Xvfb did not start";
        accessibility = std::make_unique<SilentServer>(folder.path() / "accessibility");
        ASSERT_TRUE(accessibility->listening());
        bus = std::make_unique<Child>(
            std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--print-address=1",
                                     "--address=unix:path=" + (folder.path() / "bus").string()},
            server->environment());
        const auto address = bus->nextLine(15s);
        ASSERT_TRUE(address) << "the session bus did not start";
        busAddress = *address;
    }

    std::string silentAddress() const { return "unix:path=" + accessibility->path().string(); }

    void expectPageAndEnd(const Environment &extra = {}) const
    {
        folder.write("photo.map", goodMap);
        Environment env = server->environment();
        for (const auto &[name, value] : extra)
            env[name] = value;
        env["DBUS_SESSION_BUS_ADDRESS"] = busAddress;
        env.erase("SESSION_MANAGER");
        Child program({QUENBY_BINARY, "photo.map"}, env, {folder.path()});
        EXPECT_EQ(program.waitForExit(30s), 0) << "still running: " << program.running();
        EXPECT_EQ(readBytes(folder.path() / "photo.map.html"), goodPage);
    }

    TempFolder folder;
    std::unique_ptr<XServer> server;
    std::unique_ptr<SilentServer> accessibility;
    std::unique_ptr<Child> bus;
    std::string busAddress;
};

} // namespace

TEST_F(QuietAccessibilityBus, NamedOnTheRootWindow)
{
    // The X server forgets the root window's properties when its last client
    // leaves: this one stays until the end.
    Child holder({"xprop", "-root", "-spy", "_NET_ACTIVE_WINDOW"}, server->environment());
    ASSERT_TRUE(holder.nextLine(10s)) << "xprop did not connect";
    ASSERT_TRUE(
        server->run({"xprop", "-root", "-f", "AT_SPI_BUS", "8s", "-set", "AT_SPI_BUS", silentAddress()}));
    const auto named = server->run({"xprop", "-root", "AT_SPI_BUS"});
    ASSERT_TRUE(named && named->find(silentAddress()) != std::string::npos) << named.value_or("xprop failed");
    expectPageAndEnd();
}

TEST_F(QuietAccessibilityBus, NamedByTheSessionBus)
{
    const AccessibilityService service(busAddress, silentAddress());
    ASSERT_TRUE(service.serves());
    expectPageAndEnd();
}

TEST_F(QuietAccessibilityBus, NamedInTheEnvironment)
{
    expectPageAndEnd({{"AT_SPI_BUS_ADDRESS", silentAddress()}});
}
