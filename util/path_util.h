// Five small routines for path texts and files: trailing separator, size, extension, name and a read probe.
#pragma once

#include <cstdint>
#include <string>

// Paths are byte strings. Both "\" and "/" count as folder separators everywhere, because map paths
// arrive written in either style while the file system here understands only "/". The byte scans are
// safe for UTF-8, where ".", "\" and "/" never occur inside a multibyte character. Only the space
// U+0020 is trimmed; a full-width space U+3000 is ordinary text.
namespace pathUtil {

// Removes every trailing space from `path` itself, then returns it with one separator appended unless
// it already ends with one. The appended separator is the one the text already uses last, or a
// backslash when it holds none, so "   " leaves `path` empty and returns "\".
std::string addBackslash(std::string &path);

// Size in bytes of the regular file `path` names (symbolic links followed). -1 for an empty path, any
// failure, a folder or anything else that is not a regular file, and a file larger than an int32 can
// hold: a wrapped or clamped size would look like a real one.
std::int32_t fileSize(const std::string &path) noexcept;

// The part after the last "."; empty when there is none. A dot in a folder name counts.
std::string fileExt(const std::string &text);

// The part after the last separator; empty when there is none or the text ends with one.
std::string fileName(const std::string &text);

// Removes one trailing separator from `path` itself, then returns 1 if what it names opens for reading
// and is not a folder, else 0. Nothing is read, created or changed, and no descriptor outlives the call.
// The open does not wait, so a FIFO without a writer gives 1 at once; advisory locks held by other
// processes do not stop an open, so a locked file gives 1 as well.
std::int16_t canOpen(std::string &path) noexcept;

} // namespace pathUtil
