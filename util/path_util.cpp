#include "util/path_util.h"

#include "util/file_system.h"

#include <limits>

namespace pathUtil {

namespace {

constexpr const char *separators = "\\/";

bool isSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

} // namespace

std::string addBackslash(std::string &path)
{
    if (path.empty())
        return {};
    const auto lastKept = path.find_last_not_of(' ');
    path.erase(lastKept == std::string::npos ? 0 : lastKept + 1);
    if (!path.empty() && isSeparator(path.back()))
        return path;
    const auto lastSeparator = path.find_last_of(separators);
    // "maps/e1" gives "maps/e1/", while "e1" has no separator to copy and gets a backslash.
    return path + (lastSeparator == std::string::npos ? '\\' : path[lastSeparator]);
}

std::int32_t fileSize(const std::string &path) noexcept
{
    if (path.empty())
        return -1;
    const auto size = fileSystem::regularFileSize(path);
    if (!size || *size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return -1;
    return static_cast<std::int32_t>(*size);
}

std::string fileExt(const std::string &text)
{
    const auto dot = text.rfind('.');
    // "a.b/c" gives "b/c", as separators are not looked at.
    return dot == std::string::npos ? std::string{} : text.substr(dot + 1);
}

std::string fileName(const std::string &text)
{
    if (text.empty() || isSeparator(text.back()))
        return {};
    const auto lastSeparator = text.find_last_of(separators);
    return lastSeparator == std::string::npos ? std::string{} : text.substr(lastSeparator + 1);
}

std::int16_t canOpen(std::string &path) noexcept
{
    if (path.empty())
        return 0;
    if (isSeparator(path.back()))
        path.pop_back();
    if (path.empty())
        return 0;
    return fileSystem::opensForReading(path) ? 1 : 0;
}

} // namespace pathUtil
