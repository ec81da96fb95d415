/*
 * Makes the portable trimming rule the one Windows builds use.
 */
#include "convert/opened_name.h"

namespace quenby {

std::string openedPath(const std::string &path)
{
    return windowsOpenedPath(path);
}

} // namespace quenby
