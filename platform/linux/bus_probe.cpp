// The D-Bus wire protocol, as little of it as a hello and two questions to
// the bus need: the text handshake, method calls with at most one string
// argument, and replies read far enough to find a string or a boolean in them.
#include "platform/linux/bus_probe.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace platform::bus {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kBusName[] = "org.freedesktop.DBus";
constexpr char kBusPath[] = "/org/freedesktop/DBus";
// No bus message the probe waits for is anywhere near this long.
constexpr std::uint32_t kLongestReply = 64 * 1024;

// One entry of an address list: its kind and its keys, with %xx undone.
struct Entry {
    std::string kind;
    std::string path;
    std::string abstract;
};

std::string unescaped(const std::string &value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size()) {
            out += static_cast<char>(std::strtol(value.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::vector<Entry> entriesOf(const std::string &addresses)
{
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start <= addresses.size()) {
        std::size_t end = addresses.find(';', start);
        if (end == std::string::npos)
            end = addresses.size();
        const std::string text = addresses.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = text.find(':');
        if (text.empty() || colon == std::string::npos)
            continue;
        Entry entry{text.substr(0, colon), {}, {}};
        std::size_t at = colon + 1;
        while (at < text.size()) {
            std::size_t comma = text.find(',', at);
            if (comma == std::string::npos)
                comma = text.size();
            const std::string pair = text.substr(at, comma - at);
            at = comma + 1;
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string key = pair.substr(0, equals);
            const std::string value = unescaped(pair.substr(equals + 1));
            if (key == "path")
                entry.path = value;
            else if (key == "abstract")
                entry.abstract = value;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A connected socket to a unix entry, or -1.
int connectTo(const Entry &entry)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string &name = entry.path.empty() ? entry.abstract : entry.path;
    // An abstract name starts with a NUL byte in its place.
    const std::size_t offset = entry.path.empty() ? 1 : 0;
    if (name.empty() || offset + name.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() +
                                               (entry.path.empty() ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    // A unix socket connects at once or not at all, unless the listener's
    // queue is full; a listener that never accepts is silent too.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0 && errno != EAGAIN) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits for the socket to be ready for `events` until `deadline`.
bool ready(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{fd, events, 0};
        const int n = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (n > 0)
            return (entry.revents & events) != 0;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

bool sendAll(int fd, const std::string &bytes, Clock::time_point deadline)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!ready(fd, POLLOUT, deadline))
                return false;
        } else
            return false;
    }
    return true;
}

bool receive(int fd, std::string &into, std::size_t count, Clock::time_point deadline)
{
    while (into.size() < count) {
        char buffer[4096];
        const std::size_t wanted = std::min(sizeof buffer, count - into.size());
        const ssize_t n = ::recv(fd, buffer, wanted, 0);
        if (n > 0)
            into.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!ready(fd, POLLIN, deadline))
                return false;
        } else
            return false;
    }
    return true;
}

// One line of the text handshake, without its "\r\n".
std::optional<std::string> readLine(int fd, Clock::time_point deadline)
{
    std::string line;
    while (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) {
        if (line.size() > 4096 || !receive(fd, line, line.size() + 1, deadline))
            return std::nullopt;
    }
    line.resize(line.size() - 2);
    return line;
}

// A method call in little-endian order, its fields and body aligned as the
// protocol has them, counted from the message's first byte.
class Call {
  public:
    Call(unsigned serial, const char *path, const char *interface, const char *member,
         const char *destination, const std::optional<std::string> &argument)
    {
        bytes = {'l', 1, 0, 1};
        put32(0); // the body's length, filled in below
        put32(serial);
        put32(0); // the fields' length, filled in below
        const std::size_t fieldsStart = bytes.size();
        field(1, 'o', path);
        field(2, 's', interface);
        field(3, 's', member);
        field(6, 's', destination);
        if (argument) {
            align(8);
            bytes += {8, 1, 'g', 0, 1, 's', 0};
        }
        set32(12, static_cast<std::uint32_t>(bytes.size() - fieldsStart));
        align(8);
        const std::size_t bodyStart = bytes.size();
        if (argument)
            string(*argument);
        set32(4, static_cast<std::uint32_t>(bytes.size() - bodyStart));
    }
    std::string bytes;

  private:
    void align(std::size_t to)
    {
        while (bytes.size() % to != 0)
            bytes += '\0';
    }
    void put32(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
    void set32(std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    void string(const std::string &text)
    {
        align(4);
        put32(static_cast<std::uint32_t>(text.size()));
        bytes += text;
        bytes += '\0';
    }
    void field(char code, char type, const char *value)
    {
        align(8);
        bytes += {code, 1, type, 0};
        string(value);
    }
};

std::uint32_t get32(const std::string &bytes, std::size_t at, bool little)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[at + (little ? i : 3 - i)]);
        value |= static_cast<std::uint32_t>(byte) << (8 * i);
    }
    return value;
}

struct Reply {
    bool error = false;
    std::string body;
    bool little = true;
};

// The next reply or error from the bus, passing over its signals.
std::optional<Reply> readReply(int fd, Clock::time_point deadline)
{
    for (;;) {
        std::string header;
        if (!receive(fd, header, 16, deadline))
            return std::nullopt;
        const bool little = header[0] == 'l';
        const std::uint32_t bodyLength = get32(header, 4, little);
        const std::uint32_t fieldsLength = get32(header, 12, little);
        if (bodyLength > kLongestReply || fieldsLength > kLongestReply)
            return std::nullopt;
        const std::size_t bodyStart = (16 + fieldsLength + 7) / 8 * 8;
        std::string message = header;
        if (!receive(fd, message, bodyStart + bodyLength, deadline))
            return std::nullopt;
        const int type = header[1];
        if (type == 2 || type == 3)
            return Reply{type == 3, message.substr(bodyStart), little};
    }
}

std::optional<Reply> ask(int fd, unsigned &serial, const char *destination, const char *path,
                         const char *interface, const char *member,
                         const std::optional<std::string> &argument, Clock::time_point deadline)
{
    const Call call(++serial, path, interface, member, destination, argument);
    if (!sendAll(fd, call.bytes, deadline))
        return std::nullopt;
    return readReply(fd, deadline);
}

std::string hexOf(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

} // namespace

Session::Session(const std::string &addresses, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    for (const Entry &entry : entriesOf(addresses)) {
        // Where the bus library would try a kind of address not probed here,
        // what it finds there is not known.
        if (entry.kind != "unix")
            return;
        fd = connectTo(entry);
        if (fd >= 0)
            break;
    }
    if (fd < 0)
        return;
    reply = handshake(deadline);
    // Only the deadline tells silence: a peer that closes or fails the
    // connection makes the bus library give up at once too.
    if (reply == Answer::Silent && Clock::now() < deadline)
        reply = Answer::Unreached;
}

Answer Session::handshake(std::chrono::steady_clock::time_point deadline)
{
    const std::string uid = std::to_string(::getuid());
    if (!sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hexOf(uid) + "\r\n", deadline))
        return Answer::Silent;
    const auto accepted = readLine(fd, deadline);
    if (!accepted)
        return Answer::Silent;
    // A bus that turns this way of signing in down speaks all the same, and
    // the bus library has others to offer it.
    if (accepted->rfind("OK ", 0) != 0)
        return Answer::Answers;
    if (!sendAll(fd, "BEGIN\r\n", deadline))
        return Answer::Silent;
    const auto hello = ask(fd, serial, kBusName, kBusPath, kBusName, "Hello", std::nullopt, deadline);
    if (!hello)
        return Answer::Silent;
    registered = !hello->error;
    return Answer::Answers;
}

Session::~Session()
{
    if (fd >= 0)
        ::close(fd);
}

std::optional<std::string> Session::accessibilityBus(std::chrono::milliseconds limit)
{
    if (!registered)
        return std::nullopt;
    const auto deadline = Clock::now() + limit;
    // Asked only where the service runs already: asking it for its address
    // would start it otherwise, which the toolkit does not do either.
    const auto owned =
        ask(fd, serial, kBusName, kBusPath, kBusName, "NameHasOwner", std::string("org.a11y.Bus"), deadline);
    if (!owned || owned->error || owned->body.size() < 4 || get32(owned->body, 0, owned->little) == 0)
        return std::nullopt;
    const auto address = ask(fd, serial, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                             std::nullopt, deadline);
    if (!address || address->error || address->body.size() < 4)
        return std::nullopt;
    const std::uint32_t length = get32(address->body, 0, address->little);
    if (length > address->body.size() - 4)
        return std::nullopt;
    return address->body.substr(4, length);
}

std::string sessionBusAddress()
{
    if (const char *set = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return set;
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return {};
    const std::string socketPath = std::string(runtime) + "/bus";
    struct stat info {};
    if (::stat(socketPath.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return {};
    return "unix:path=" + socketPath;
}

} // namespace platform::bus
