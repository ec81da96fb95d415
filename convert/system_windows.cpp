// The core's system calls on Windows: paths are UTF-8 inside and UTF-16 at
// every call, files are read in binary, codes are GetLastError's values.
#include "convert/locale.h"
#include "convert/system.h"
#include "util/windows_path.h"

namespace quenby::sys {

using namespace windowsPath;

namespace {

// Codes that the mingw-w64 headers do not name.
constexpr DWORD directoryNotSupported = 336;
constexpr DWORD diskQuotaExceeded = 1295;

} // namespace

msg::Reason reasonOf(ErrorCode code)
{
    using msg::Reason;
    switch (static_cast<DWORD>(code)) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return Reason::notFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return Reason::accessDenied;
    case directoryNotSupported:
        return Reason::isFolder;
    case ERROR_DIRECTORY:
        return Reason::notAFolderOnTheWay;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return Reason::nameTooLong;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NO_UNICODE_TRANSLATION:
        return Reason::invalidName;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Reason::diskFull;
    case diskQuotaExceeded:
        return Reason::quotaExceeded;
    case ERROR_WRITE_PROTECT:
        return Reason::readOnly;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_SECTOR_NOT_FOUND:
        return Reason::ioError;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
        return Reason::outOfMemory;
    case ERROR_FILE_TOO_LARGE:
        return Reason::fileTooBig;
    case ERROR_CANT_RESOLVE_FILENAME:
        return Reason::linkLoop;
    case ERROR_BUSY:
    case ERROR_DRIVE_LOCKED:
        return Reason::busy;
    case ERROR_SHARING_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_DELETE_PENDING:
        return Reason::inUse;
    case ERROR_LOCK_VIOLATION:
        return Reason::locked;
    case ERROR_SHARING_BUFFER_EXCEEDED:
        return Reason::noLocks;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return Reason::exists;
    case ERROR_DIR_NOT_EMPTY:
        return Reason::notEmpty;
    case ERROR_NOT_SAME_DEVICE:
        return Reason::crossDevice;
    case ERROR_TOO_MANY_LINKS:
        return Reason::tooManyLinks;
    case ERROR_TOO_MANY_OPEN_FILES:
        return Reason::tooManyOpenFiles;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_PARAMETER:
        return Reason::notSupported;
    case ERROR_INVALID_DRIVE:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_UNIT:
        return Reason::noDevice;
    case ERROR_NOT_READY:
        return Reason::notReady;
    case ERROR_OPERATION_ABORTED:
    case ERROR_CANCELLED:
        return Reason::cancelled;
    case ERROR_SEM_TIMEOUT:
    case WAIT_TIMEOUT:
        return Reason::timedOut;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_REM_NOT_LIST:
    case ERROR_NETWORK_ACCESS_DENIED:
        return Reason::network;
    case ERROR_INVALID_HANDLE:
        return Reason::badHandle;
    default:
        return Reason::unknown;
    }
}

Result<FileStatus> statusOf(const std::string &path)
{
    Result<FileStatus> result;
    FileStatus &status = result.value;
    std::wstring wide;
    if (widePath(path, wide) && isDeviceName(wide)) {
        status.kind = Kind::other;
        return result;
    }
    // No access asked: only the attributes and the file's identity are read.
    const Handle file(
        openWide(path, FILE_READ_ATTRIBUTES, SHARE_ALL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info)) {
        const DWORD error = ::GetLastError();
        // A device such as NUL or CON opens, but has nothing of a file to tell.
        if (file.valid() && ::GetFileType(file.get()) != FILE_TYPE_DISK)
            status.kind = Kind::other;
        else
            result.error = static_cast<ErrorCode>(error == 0 ? ERROR_GEN_FAILURE : error);
        return result;
    }
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        status.kind = Kind::other;
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        status.kind = Kind::folder;
    else
        status.kind = Kind::regular;
    status.device = info.dwVolumeSerialNumber;
    status.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return result;
}

// Links on Windows are followed by the system itself when a file is opened,
// and are made only with rights most users lack; the core does not look for them.
Result<Link> linkAt(const std::string &)
{
    return {};
}

namespace {

bool isSeparator(char ch)
{
    return ch == '\\' || ch == '/';
}

bool hasDrive(const std::string &path)
{
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

} // namespace

std::string localeCharacterSet()
{
    return "UTF-8";
}

// The system hands names over in UTF-16, which are UTF-8 here already.
std::string asMessageText(const std::string &bytes)
{
    return bytes;
}

bool isAbsolute(const std::string &path)
{
    return (!path.empty() && isSeparator(path.front())) ||
           (hasDrive(path) && path.size() > 2 && isSeparator(path[2]));
}

std::string folderOf(const std::string &path)
{
    const auto separator = path.find_last_of("\\/");
    if (separator != std::string::npos)
        return path.substr(0, separator + 1);
    // "C:a.map" lies in the current folder of drive C.
    return hasDrive(path) ? path.substr(0, 2) : std::string{};
}

std::string folderPathOf(const std::string &path)
{
    std::string folder = folderOf(path);
    if (folder.empty())
        return ".";
    // "\", "C:\" and "C:" name a folder only with what they end with.
    const bool root = folder.size() == 1 || (hasDrive(folder) && folder.size() <= 3);
    if (!root && isSeparator(folder.back()))
        folder.pop_back();
    return folder;
}

namespace {

class WindowsInputFile : public InputFile {
  public:
    WindowsInputFile(HANDLE handle, std::uint64_t size) : file(handle), bytes(size) {}

    Result<std::size_t> read(char *into, std::size_t size) override
    {
        const DWORD wanted = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD got = 0;
        if (!::ReadFile(file.get(), into, wanted, &got, nullptr)) {
            const DWORD code = ::GetLastError();
            if (code != ERROR_HANDLE_EOF && code != ERROR_BROKEN_PIPE)
                return {0, static_cast<ErrorCode>(code)};
            return {0};
        }
        return {got};
    }
    std::uint64_t size() const override { return bytes; }

  private:
    Handle file;
    std::uint64_t bytes;
};

} // namespace

Result<InputFile::Opening> InputFile::open(const std::string &path)
{
    Result<Opening> result;
    Opened &how = result.value.how;
    std::wstring wide;
    if (!widePath(path, wide)) {
        result.error = static_cast<ErrorCode>(::GetLastError());
        return result;
    }
    if (isDeviceName(wide)) {
        how = Opened::notRegular;
        return result;
    }
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        how = Opened::folder;
        return result;
    }
    // Others may go on reading, writing or even removing the map file meanwhile, as on POSIX systems.
    const HANDLE handle = ::CreateFileW(wide.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.error = static_cast<ErrorCode>(::GetLastError());
        return result;
    }
    // NUL, CON and pipes open like files but are none: only files on a disk are read.
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        how = Opened::notRegular;
        return result;
    }
    LARGE_INTEGER size{};
    ::GetFileSizeEx(handle, &size);
    how = Opened::ok;
    result.value.file = std::make_unique<WindowsInputFile>(handle, static_cast<std::uint64_t>(size.QuadPart));
    return result;
}

} // namespace quenby::sys
