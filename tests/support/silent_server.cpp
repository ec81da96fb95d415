/*
 * Listens on a unix socket and leaves its clients waiting for an answer. The constructor binds the
 * socket before it starts the accepting thread, and the destructor stops that thread through a
 * pipe before it closes the descriptors both use.
 */
#include "support/silent_server.h"

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

SilentServer::SilentServer(std::filesystem::path socketPath) : where(std::move(socketPath))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating null too, so one that just fills sun_path is
    // refused.
    if (where.native().size() >= sizeof address.sun_path || ::pipe2(stopPipe, O_CLOEXEC) != 0)
        return;
    std::memcpy(address.sun_path, where.c_str(), where.native().size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 64) != 0) {
        ::close(fd);
        return;
    }
    // Set only once bind and listen have succeeded, so the destructor removes no file that this
    // server did not bind.
    listener = fd;
    acceptor = std::thread([this] { acceptForEver(); });
}

SilentServer::~SilentServer()
{
    if (acceptor.joinable()) {
        // The poll has no timeout; this byte wakes it, and without it the join would hang.
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &stop, 1);
        acceptor.join();
    }
    for (const int fd : {listener, stopPipe[0], stopPipe[1]})
        if (fd >= 0)
            ::close(fd);
    std::error_code ignored;
    if (listener >= 0)
        std::filesystem::remove(where, ignored);
}

void SilentServer::acceptForEver()
{
    // Every connection stays open and unanswered until the server goes.
    std::vector<int> held;
    for (;;) {
        pollfd waiting[2] = {{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0 || (waiting[1].revents & POLLIN) != 0)
            break;
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            held.push_back(connection);
    }
    for (const int fd : held)
        ::close(fd);
}
