// Writes a finished page to its file so that the file is either the whole new
// page or, after any failure, exactly what stood there before.
#pragma once

#include <string>

namespace quenby {

// Writes to a temporary file beside the target and renames it over the target.
// A replaced page keeps its permission bits (never setuid, setgid or sticky)
// and, where the system lets it, its owner and group; a new page takes its
// bits from the umask. Links at the page's name are followed to their end,
// dangling or not, and stay links. Throws Failure naming the path and the
// reason, and leaves nothing behind: for a folder, a FIFO or a device under
// the page's name, for a link that loops, and when the page's target is the
// map file at `mapPath` itself, which is then never written.
void writePageFile(const std::string &outPath, const std::string &bytes, const std::string &mapPath);

} // namespace quenby
