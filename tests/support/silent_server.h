// A desktop service gone quiet: a unix socket that accepts every connection
// and never says a word, as a hung sound server, bus or session manager does.
#pragma once

#include <filesystem>
#include <thread>

class SilentServer {
  public:
    // Listens at `socketPath`; check listening() before use.
    explicit SilentServer(std::filesystem::path socketPath);
    ~SilentServer();
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    bool listening() const { return listener >= 0; }
    const std::filesystem::path &path() const { return where; }

  private:
    void acceptForEver();

    std::filesystem::path where;
    int listener = -1;
    int stopPipe[2] = {-1, -1};
    std::thread acceptor;
};
