// Readies memory fresh to the process for the reads that fill it from its
// start, such as a big map file's bytes: a system sets such memory up a page
// at a time as it is first written, and that is most of the cost of reading
// a big file. CMake picks one implementation per system.
#pragma once

#include <cstddef>
#include <memory>

namespace quenby::sys {

class FreshMemory {
  public:
    // Stops readying the memory and waits until it has stopped.
    virtual ~FreshMemory() = default;
    // The reads have filled the buffer's first `bytes`.
    virtual void filled(std::size_t bytes) { (void)bytes; }
};

// Asks for large pages where the system has them and, for a buffer of many
// megabytes, sets its memory up a little ahead of the reads on a thread of
// its own. Only wishes: nothing fails, and the reads work the same without
// them. The buffer must outlive what this gives.
std::unique_ptr<FreshMemory> readyForReads(char *buffer, std::size_t size);

} // namespace quenby::sys
