// Writes a file's bytes on a POSIX system as the pieces they are in.
#pragma once

#include "convert/replace.h"

namespace quenby::sys {

// Writes every piece, one after another, where the descriptor stands; false,
// with errno set, when a write fails.
bool writePieces(int fd, Pieces bytes);

} // namespace quenby::sys
