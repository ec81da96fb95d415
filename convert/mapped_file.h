// Where a big map file's bytes are held while it is converted: viewed where
// the system keeps the file, or in memory of the program's own.
#pragma once

#include <cstddef>
#include <string_view>

namespace quenby::sys {

// A file's first bytes, viewed where the system keeps them instead of copied
// into memory of the program's own, which for a big file costs more than
// reading it. Bytes the file loses while they are viewed (another program
// cuts it short) read as zeros instead of ending the program, and the loss is
// known: a page is never made of them.
class MappedBytes {
  public:
    virtual ~MappedBytes() = default;
    virtual const char *data() const = 0;
    virtual std::size_t size() const = 0;
    // Brings the bytes [from, from + length) in from the disk at once; 0, or
    // the system's error code when the file no longer holds them.
    virtual int bring(std::size_t from, std::size_t length) = 0;
    // 0 while the file holds every viewed byte; the system's error code for
    // the loss once it has lost some.
    virtual int loss() const = 0;
};

// 0 while none of `bytes` lie in a view whose file lost them; the system's
// error code for the loss where some do: they read as zeros, not as the file's bytes.
int lossIn(std::string_view bytes);

// Asks the system to back a buffer of many megabytes (a big map file's bytes)
// with large pages where it has them: memory fresh to the process comes in a
// small page at a time otherwise, and that is most of the cost of reading a
// big file. Only a wish; nothing fails.
void preferLargePages(char *buffer, std::size_t size);

} // namespace quenby::sys
