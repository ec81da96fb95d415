#include "convert/fresh_memory.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace quenby::sys {
namespace {

// Sets the memory up a step at a time, never more than `lead` ahead of the
// reads, so that a file that ends early (or a size that was a sparse file's)
// never has much more memory set up than it filled.
class SetUpAhead final : public FreshMemory {
  public:
    SetUpAhead(char *from, char *to) : from(from), to(to), worker([this] { run(); }) {}
    ~SetUpAhead() override
    {
        {
            const std::lock_guard lock(state);
            stopping = true;
        }
        moved.notify_one();
        worker.join();
    }
    void filled(std::size_t bytes) override
    {
        {
            const std::lock_guard lock(state);
            done = bytes;
        }
        moved.notify_one();
    }

  private:
    static constexpr std::size_t step = std::size_t{2} << 20;
    static constexpr std::size_t lead = std::size_t{32} << 20;

    void run()
    {
        for (char *at = from; at < to; at += std::min(step, static_cast<std::size_t>(to - at))) {
            {
                std::unique_lock lock(state);
                moved.wait(lock,
                           [&] { return stopping || static_cast<std::size_t>(at - from) < done + lead; });
                if (stopping)
                    return;
            }
            // A system without this advice refuses it: the reads set the memory up themselves.
            if (::madvise(at, std::min(step, static_cast<std::size_t>(to - at)), MADV_POPULATE_WRITE) != 0)
                return;
        }
    }

    char *from;
    char *to;
    std::mutex state;
    std::condition_variable moved;
    std::size_t done = 0;
    bool stopping = false;
    std::thread worker; // last: it starts once everything it uses is there
};

} // namespace

std::unique_ptr<FreshMemory> readyForReads(char *buffer, std::size_t size)
{
    // The advice takes whole pages; the buffer's first and last ones may be shared.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const auto from = (start + page - 1) / page * page;
    const auto to = (start + size) / page * page;
    if (to <= from)
        return std::make_unique<FreshMemory>();
    ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
    constexpr std::size_t worthAThread = std::size_t{8} << 20;
    if (to - from < worthAThread)
        return std::make_unique<FreshMemory>();
    try {
        return std::make_unique<SetUpAhead>(reinterpret_cast<char *>(from), reinterpret_cast<char *>(to));
    } catch (const std::system_error &) {
        return std::make_unique<FreshMemory>(); // no thread to spare
    }
}

} // namespace quenby::sys
