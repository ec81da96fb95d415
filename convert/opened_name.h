// The file a path names when it is opened: on Windows the system drops the
// dots and spaces that end the path's last part, so "photo.map." opens
// photo.map, and the page beside it must be named from what was opened.
#pragma once

#include <string>

namespace quenby {

// The path Windows opens for `path`: its last part (after the last "\", "/"
// or ":") without its trailing dots and spaces. A last part of dots and
// spaces alone ("." or "..") is a folder's and stays, as does a path in the
// "\\?\" form, which Windows takes exactly as written. Portable, so that both
// builds agree on it and it is tested everywhere.
std::string windowsOpenedPath(const std::string &path);

// The path this system opens for `path`: Windows' rule above there, and the
// whole text where names are bytes.
std::string openedPath(const std::string &path);

} // namespace quenby
