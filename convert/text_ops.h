// The two text operations the map format is cut with: a search and a substring,
// both counting positions from 1 and working on bytes.
#pragma once

#include <string_view>

namespace quenby {

// Lines may run to many megabytes, so positions are wide.
using Pos = long long;

// Position (from 1) of the first `ch` at or after `start`; 0 when there is none,
// also when `start` lies beyond the last byte.
Pos findFrom(std::string_view text, Pos start, char ch);

// At most `length` bytes from position `start` on; empty when `start` lies
// beyond the end. Callers check for a negative length and name the failure.
std::string_view substring(std::string_view text, Pos start, Pos length);

// Everything from position `start` to the end.
std::string_view substringToEnd(std::string_view text, Pos start);

} // namespace quenby
