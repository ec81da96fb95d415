// The read step: fills the map lines and the staging slots from a map file.
#pragma once

#include "convert/mapped_file.h"
#include "convert/working_state.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quenby {

// Where the read step takes a map file's bytes from, block by block.
class MapSource {
  public:
    virtual ~MapSource() = default;
    // Up to `size` bytes into `into`; 0 at the end, or after a failure whose
    // system error code goes into `error`.
    virtual std::size_t read(char *into, std::size_t size, int &error) = 0;
    // How many bytes the source holds as far as it knows, 0 when it does not:
    // room for that many is made at once, so a long line is never copied as it grows.
    virtual std::uint64_t sizeHint() const { return 0; }
    // Its first sizeHint() bytes viewed where the system holds them, with
    // reading going on after them; null for a source that only reads.
    virtual std::unique_ptr<sys::MappedBytes> view() { return nullptr; }
};

// Starts from a fresh state, then reads the file at `path` (bytes, used as they
// stand). Throws Failure for a file that cannot be opened or is not a regular
// file, for more than 101 lines, for more than 13 rectangle lines, and when
// the memory does not hold the file's lines.
void readMapFile(const std::string &path, WorkingState &state);

// The same on bytes from any source; `path` only names the file in failures.
// LF and CR LF end a line, and so does a CR that ends the file; a last line
// without a line end is read. A UTF-8 byte-order mark at the start is no part
// of line 1; a UTF-16 file is refused with a Failure that names its encoding.
void readMapFrom(MapSource &source, const std::string &path, WorkingState &state);

} // namespace quenby
