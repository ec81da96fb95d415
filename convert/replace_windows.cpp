// Replacing a file on Windows: a named temporary file beside it, flushed to
// the disk, then moved over the target in one step that keeps the earlier
// file whole when it fails.
#include "convert/system.h"
#include "convert/temporary_name.h"
#include "convert/windows_path.h"

namespace quenby::sys {
namespace {

bool writeAll(HANDLE file, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

// A temporary file of a free name, made new: the name, or empty with the last error set.
std::string createTemporary(const std::string &target, Handle &file)
{
    TemporaryNames names(target, folderOf(target));
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = names.next(shortName);
        // Nobody else may open it while it is written; it stays an ordinary file, since it becomes the page.
        const HANDLE handle = openWide(name, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (handle != INVALID_HANDLE_VALUE) {
            file.reset(handle);
            return name;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILENAME_EXCED_RANGE && !shortName)
            shortName = true;
        else if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    return {};
}

void removeFile(const std::string &path)
{
    std::wstring wide;
    if (widePath(path, wide))
        ::DeleteFileW(wide.c_str());
}

} // namespace

void allowUnnamedTemporaryFiles(bool) {}

WriteFailure replaceFile(const std::string &target, const std::string &bytes)
{
    // A read-only page is the user's word that it stays: Windows refuses to
    // move over it, and so does the program wherever the system would not.
    std::wstring wide;
    if (widePath(target, wide)) {
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return {static_cast<ErrorCode>(ERROR_ACCESS_DENIED), false};
    }
    Handle file;
    const std::string temporary = createTemporary(target, file);
    if (temporary.empty())
        return {static_cast<ErrorCode>(::GetLastError()), true};
    bool done = writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get());
    DWORD error = done ? 0 : ::GetLastError();
    if (!file.close() && done) {
        done = false;
        error = ::GetLastError();
    }
    std::wstring from, to;
    // A page another program holds open refuses the move and stays as it was.
    if (done &&
        !(widePath(temporary, from) && widePath(target, to) &&
          ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))) {
        done = false;
        error = ::GetLastError();
    }
    if (done)
        return {};
    removeFile(temporary);
    return {static_cast<ErrorCode>(error == 0 ? ERROR_WRITE_FAULT : error), false};
}

} // namespace quenby::sys
