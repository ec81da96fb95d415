#include "convert/fresh_memory.h"

namespace quenby::sys {

// Large pages on Windows need a privilege that a user's program does not
// have, and the reads fill fresh memory fast enough there.
std::unique_ptr<FreshMemory> readyForReads(char *, std::size_t)
{
    return std::make_unique<FreshMemory>();
}

} // namespace quenby::sys
