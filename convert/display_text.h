// Text from outside (paths, lines of a map file, names) as a message shows
// it: no control character acts on a terminal or cuts the message short, and
// a long text is cut between characters.
#pragma once

#include <string>

namespace quenby::msg {

// Every control character (C0, DEL, C1, NUL included) and every byte that is
// no part of well-formed UTF-8 written as a visible escape; the rest as it
// decodes in the locale's character set.
std::string visible(const std::string &outside);
// The text made visible, between brackets.
std::string quoted(const std::string &text);
// As quoted, a path of thousands of bytes shortened to its beginning and its end.
std::string quotedPath(const std::string &path);
// A line cut to a length a message box can show.
std::string excerpt(const std::string &text);

} // namespace quenby::msg
