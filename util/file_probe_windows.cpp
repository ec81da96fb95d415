// The path helpers' system calls on Windows: UTF-8 paths in UTF-16 at every call.
#include "util/file_probe.h"

#include "convert/windows_path.h"

namespace pathUtil::probe {

using quenby::sys::Handle;
using quenby::sys::openWide;
using quenby::sys::SHARE_ALL;

std::int64_t regularFileSize(const std::string &path) noexcept
{
    std::wstring wide;
    if (!quenby::sys::widePath(path, wide) || quenby::sys::isDeviceName(wide))
        return -1;
    const Handle file(
        openWide(path, FILE_READ_ATTRIBUTES, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    // NUL and CON open too, but they are no files on a disk.
    if (!file.valid() || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                     info.nFileSizeLow);
}

bool opensForReading(const std::string &path) noexcept
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    const Handle file(openWide(path, GENERIC_READ, SHARE_ALL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL));
    return file.valid();
}

} // namespace pathUtil::probe
