#include "convert/mapped_file_posix.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace quenby::sys {
namespace {

// Where the views lie, for the signal handler to find without a lock. A
// conversion holds one view; a window may keep an earlier one a while longer.
struct Guarded {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> from{0};
    std::atomic<std::uintptr_t> to{0};
    std::atomic<bool> lost{false};
};
std::array<Guarded, 16> guarded;
struct sigaction before {};
std::uintptr_t pageSize = 4096;

// Zeros take the place of the view that holds `at`, from that page to the
// view's end; false for an address in no view.
bool zeroedFrom(std::uintptr_t at)
{
    for (Guarded &view : guarded) {
        const std::uintptr_t from = view.from.load();
        const std::uintptr_t to = view.to.load();
        if (from == 0 || at < from || at >= to)
            continue;
        const std::uintptr_t start = at / pageSize * pageSize;
        if (::mmap(reinterpret_cast<void *>(start), to - start, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            return false;
        view.lost.store(true);
        return true;
    }
    return false;
}

// Reading a viewed byte the file no longer holds raises SIGBUS: the view reads
// as zeros from there on, so whatever reads it goes on, and knows of its loss.
// Any other SIGBUS, a fault elsewhere or one a program sent (its code is not
// above 0), ends the program as it would have without the guard.
void onBusError(int signal, siginfo_t *info, void *context)
{
    if (info->si_code > 0 && zeroedFrom(reinterpret_cast<std::uintptr_t>(info->si_addr)))
        return;
    if ((before.sa_flags & SA_SIGINFO) != 0 && before.sa_sigaction != nullptr) {
        before.sa_sigaction(signal, info, context);
        return;
    }
    if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool guardInstalled()
{
    static std::once_flag once;
    static bool installed = false;
    std::call_once(once, [] {
        pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        installed = ::sigaction(SIGBUS, &action, &before) == 0;
    });
    return installed;
}

class View : public MappedBytes {
  public:
    View(char *bytes, std::size_t size, Guarded &slot) : bytes(bytes), length(size), slot(slot)
    {
        slot.to.store(reinterpret_cast<std::uintptr_t>(bytes) + size);
        slot.from.store(reinterpret_cast<std::uintptr_t>(bytes));
    }
    ~View() override
    {
        // Unmapped first: a read of the range from now on is no lost byte of this view.
        ::munmap(bytes, length);
        slot.from.store(0);
        slot.to.store(0);
        slot.lost.store(false);
        slot.taken.store(false);
    }
    View(const View &) = delete;
    View &operator=(const View &) = delete;

    const char *data() const override { return bytes; }
    std::size_t size() const override { return length; }
    int bring(std::size_t from, std::size_t count) override
    {
        const std::size_t start = from / pageSize * pageSize;
        while (populating && ::madvise(bytes + start, count + (from - start), MADV_POPULATE_READ) != 0) {
            if (errno == EINTR)
                continue;
            // A system older than the advice: the bytes come in as they are read.
            if (errno == EINVAL)
                populating = false;
            else
                return EIO;
        }
        return loss();
    }
    int loss() const override { return slot.lost.load() ? EIO : 0; }

  private:
    char *bytes;
    std::size_t length;
    Guarded &slot;
    bool populating = true;
};

} // namespace

std::unique_ptr<MappedBytes> viewOf(int fd, std::uint64_t size)
{
    if (size == 0 || size > SIZE_MAX / 2 || !guardInstalled())
        return nullptr;
    for (Guarded &slot : guarded) {
        if (slot.taken.exchange(true))
            continue;
        void *at = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            slot.taken.store(false);
            return nullptr;
        }
        return std::make_unique<View>(static_cast<char *>(at), static_cast<std::size_t>(size), slot);
    }
    return nullptr;
}

namespace {

// The view that `bytes` overlap, if any, with the overlap's first page and length.
template <class Visit> int overlapsOf(std::string_view bytes, Visit visit)
{
    const auto from = reinterpret_cast<std::uintptr_t>(bytes.data());
    const auto to = from + bytes.size();
    for (Guarded &view : guarded) {
        const std::uintptr_t viewFrom = view.from.load();
        const std::uintptr_t viewTo = view.to.load();
        if (viewFrom == 0 || from >= viewTo || to <= viewFrom)
            continue;
        const std::uintptr_t start = std::max(from, viewFrom) / pageSize * pageSize;
        if (visit(view, start, std::min(to, viewTo) - start))
            return EIO;
    }
    return 0;
}

} // namespace

int lossIn(std::string_view bytes)
{
    // Bytes lost but not read since show only when they are brought in again.
    return overlapsOf(bytes, [](Guarded &view, std::uintptr_t start, std::size_t length) {
        if (!view.lost.load() &&
            ::madvise(reinterpret_cast<void *>(start), length, MADV_POPULATE_READ) != 0 && errno == EFAULT)
            view.lost.store(true);
        return view.lost.load();
    });
}

int zeroedIn(std::string_view bytes)
{
    return overlapsOf(bytes, [](Guarded &view, std::uintptr_t, std::size_t) { return view.lost.load(); });
}

} // namespace quenby::sys
