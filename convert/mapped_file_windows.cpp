// A big map's bytes on Windows: read into memory of the program's own, in small pages.
#include "convert/mapped_file.h"

namespace quenby::sys {

// Large pages on Windows need a privilege that a user's program does not have.
void preferLargePages(char *, std::size_t) {}

// No file is viewed here: every map is read.
int lossIn(std::string_view)
{
    return 0;
}

} // namespace quenby::sys
