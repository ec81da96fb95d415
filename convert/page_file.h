// Writes a finished page to its file so that the file is either the whole new
// page or, after any failure, exactly what stood there before.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quenby {

// Writes to a temporary file beside the target and renames it over the target.
// A replaced page keeps its permission bits (never setuid, setgid or sticky)
// and, where the system lets it, its owner, group, access control list and
// extended attributes; a new page is made as any new file in its folder (the
// umask or the folder's default list decides). Links at the page's name are
// followed to their end, dangling or not, and stay links, except a link the
// system would not follow for this user: another user's in a shared folder.
// Throws Failure naming the path and the reason, and leaves nothing behind:
// for a folder, a FIFO or a device under the page's name, for a page its user
// may not write or that has no write permission at all, for a link that loops
// or may not be followed, and when the page's target is the map file at
// `mapPath` itself, which is then never written.
// The page's bytes are `pieces`, written one after another as they stand.
void writePageFile(const std::string &outPath, std::span<const std::string_view> pieces,
                   const std::string &mapPath);
// The same for a page of one piece.
void writePageFile(const std::string &outPath, std::string_view bytes, const std::string &mapPath);

} // namespace quenby
