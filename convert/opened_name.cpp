/*
 * Finds where a path's name ends by searching its text, without asking the system.
 */
#include "convert/opened_name.h"

namespace quenby {

std::string windowsOpenedPath(const std::string &path)
{
    if (path.starts_with("\\\\?\\"))
        return path;
    const std::size_t separator = path.find_last_of("\\/:");
    const std::size_t partStart = separator == std::string::npos ? 0 : separator + 1;
    const std::size_t kept = path.find_last_not_of(". ");
    // For "a\.." kept is 1 and partStart 2: nothing but dots, so it stays.
    if (kept == std::string::npos || kept < partStart)
        return path;
    return path.substr(0, kept + 1);
}

} // namespace quenby
