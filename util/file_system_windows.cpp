// The path routines' questions on Windows: UTF-8 paths in UTF-16 at every call.
#include "util/file_system.h"
#include "util/windows_path.h"

namespace pathUtil::fileSystem {

using namespace windowsPath;

std::optional<std::uint64_t> regularFileSize(const std::string &path) noexcept
{
    // A device's name opens the device wherever the path points, or fails
    // oddly where it is missing; it is no file either way.
    std::wstring wide;
    if (!widePath(path, wide) || isDeviceName(wide))
        return std::nullopt;
    // No access asked: only the attributes are read.
    const Handle file(::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, SHARE_ALL, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

bool opensForReading(const std::string &path) noexcept
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    const Handle file(openWide(path, GENERIC_READ, SHARE_ALL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    return file.valid();
}

} // namespace pathUtil::fileSystem
