// A process seen from outside at a moment a test picks: the files it holds
// open and the memory it holds, and holding it still there, so that a signal
// meant for that moment arrives in it however loaded the machine is.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sys/types.h>
#include <vector>

// What the process's descriptors lead to, as the system names them (an
// unnamed or removed file ends in " (deleted)").
std::vector<std::filesystem::path> openFilesOf(pid_t pid);
// The memory the process holds, in bytes; 0 once it has gone.
std::uint64_t residentBytesOf(pid_t pid);

// Stops the process at a moment `reached` holds: looks until it does, stops
// the process, and looks again while it stands still; a moment that passed
// before the stop lets it go on and waits for the next. False when none came
// within `limit`, once `passed` says none will come, or when the process
// ended; the process is then running or gone.
// Once it holds, what the test sends the process arrives at that moment when
// letGo() lets it go on (SIGKILL at once).
bool holdWhen(pid_t pid, const std::function<bool()> &reached, std::chrono::milliseconds limit,
              const std::function<bool()> &passed = nullptr);
void letGo(pid_t pid);
