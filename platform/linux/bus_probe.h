// Whether a D-Bus bus answers within a deadline: the handshake every client
// makes first, spoken over a socket that never blocks past the deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform::bus {

enum class Answer {
    Answers, // the bus took the connection and spoke: it said hello back, or turned the probe's sign-in down
    Silent,  // a bus took the connection but said nothing in time
    Unreached, // nothing there holds the bus library up: nothing took the connection, the peer closed it,
               // or its kind of address is not probed here
};

// A connection that has said hello to its bus, closed with the object.
class Session {
  public:
    // Connects to the first of `addresses` (D-Bus's "kind:key=value,...;..."
    // form) that takes a connection, as the bus library would, and says hello.
    Session(const std::string &addresses, std::chrono::milliseconds limit);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    Answer answer() const { return reply; }
    // The address of the accessibility bus where the session bus has its
    // service running; nothing without one or when no answer came in time.
    std::optional<std::string> accessibilityBus(std::chrono::milliseconds limit);

  private:
    // Signs in and says hello; Silent where the bus stops answering, for
    // whatever reason, before the deadline.
    Answer handshake(std::chrono::steady_clock::time_point deadline);

    int fd = -1;
    unsigned serial = 0;
    bool registered = false; // the bus said hello back
    Answer reply = Answer::Unreached;
};

// The session bus's address as the bus library finds it: the environment's,
// else the runtime folder's "bus" socket where one is there; empty otherwise.
std::string sessionBusAddress();

} // namespace platform::bus
