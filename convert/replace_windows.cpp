// Replacing a file on Windows: a named temporary file beside it, flushed to
// the disk, then moved over the target in one step that keeps the earlier
// file whole when it fails.
#include "convert/replace.h"
#include "convert/system.h"
#include "convert/temporary_name.h"
#include "util/windows_path.h"

#include <chrono>

namespace quenby::sys {

using namespace windowsPath;

namespace {

// Each piece goes out as it stands; the page is never gathered into one
// buffer of its own.
bool writeAll(HANDLE file, Pieces bytes)
{
    for (const std::string_view piece : bytes) {
        for (std::size_t done = 0; done < piece.size();) {
            const std::size_t left = piece.size() - done;
            const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
            DWORD written = 0;
            if (!::WriteFile(file, piece.data() + done, chunk, &written, nullptr) || written == 0)
                return false;
            done += written;
        }
    }
    return true;
}

// A temporary file of a free name, made new: the name, or empty with the last error set.
std::string createTemporary(const std::string &target, Handle &file)
{
    return onAFreeName(target, folderOf(target), [&](const std::string &name) {
        // Nobody else may open it while it is written; it stays an ordinary file, since it becomes the page.
        const HANDLE handle = openWide(name, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle != INVALID_HANDLE_VALUE) {
            file.reset(handle);
            return NameTry::made;
        }
        switch (::GetLastError()) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return NameTry::taken;
        case ERROR_FILENAME_EXCED_RANGE:
            return NameTry::tooLong;
        default:
            return NameTry::failed;
        }
    });
}

// Codes a move gives while another program, or another run of this one, has
// the target open or is itself moving a file onto it: they pass by themselves.
bool passes(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

// Moves the temporary file over the target, and again for a short while on a
// code that passes, as the system's own file replacement does, so that two
// runs on one page at the same time both succeed. The last error is set on failure.
bool moveInPlace(const std::wstring &from, const std::wstring &to)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto patience = std::chrono::seconds(1);
    constexpr DWORD pauseMs = 15;
    const auto deadline = Clock::now() + patience;
    for (;;) {
        if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        if (!passes(error) || Clock::now() >= deadline) {
            ::SetLastError(error);
            return false;
        }
        ::Sleep(pauseMs);
    }
}

// Windows answers a move onto a file that another program holds open with
// "access denied"; the message says what is true, that the file is in use.
DWORD whyNotMoved(DWORD error, const std::wstring &target)
{
    if (error != ERROR_ACCESS_DENIED)
        return error;
    const HANDLE probe = ::CreateFileW(target.c_str(), DELETE, SHARE_ALL, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return error;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : error;
}

void removeFile(const std::string &path)
{
    std::wstring wide;
    if (widePath(path, wide))
        ::DeleteFileW(wide.c_str());
}

} // namespace

void allowUnnamedTemporaryFiles(bool) {}

Result<ReplaceStep> replaceFile(const std::string &target, Pieces bytes)
{
    // A read-only page is the user's word that it stays: Windows refuses to
    // move over it, and so does the program wherever the system would not.
    std::wstring wide;
    if (widePath(target, wide)) {
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return {ReplaceStep::file, static_cast<ErrorCode>(ERROR_ACCESS_DENIED)};
    }
    Handle file;
    const std::string temporary = createTemporary(target, file);
    if (temporary.empty())
        return {ReplaceStep::temporary, static_cast<ErrorCode>(::GetLastError())};
    bool done = writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    DWORD error = done ? 0 : ::GetLastError();
    if (!file.close() && done) {
        done = false;
        error = ::GetLastError();
    }
    std::wstring from, to;
    if (done && !(widePath(temporary, from) && widePath(target, to) && moveInPlace(from, to))) {
        done = false;
        error = whyNotMoved(::GetLastError(), to);
    }
    if (done)
        return {};
    removeFile(temporary);
    return {ReplaceStep::file, static_cast<ErrorCode>(error == 0 ? ERROR_WRITE_FAULT : error)};
}

} // namespace quenby::sys
