// UTF-8 paths, as the program holds them, in the UTF-16 that every Windows
// call takes, so that any name works whatever the ANSI code page; and the
// handle the calls give back, closed when it goes.
#pragma once

#include "util/wide_text.h"

#include <string>
#include <windows.h>

namespace windowsPath {

// The path for a wide call; false, with the last error set, for text that is
// not UTF-8 or holds a NUL, since either would name another file. A path past
// MAX_PATH is made absolute with the "\\?\" prefix that lifts the limit.
inline bool widePath(const std::string &utf8, std::wstring &wide)
{
    wide.clear();
    if (utf8.find('\0') != std::string::npos) {
        ::SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    if (utf8.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    if (!wideText::widenExactly(utf8, wide))
        return false;
    if (wide.size() < MAX_PATH || wide.rfind(L"\\\\?\\", 0) == 0)
        return true;
    const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return false;
    std::wstring full(needed, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        return false;
    full.resize(written);
    wide = full.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
    return true;
}

// Whether the last part of `path` is a name Windows keeps for a device (NUL,
// CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9), with or without an extension:
// such a name opens the device, wherever the path points, or fails oddly
// where the device is missing.
inline bool isDeviceName(const std::wstring &path)
{
    const auto separator = path.find_last_of(L"\\/:");
    std::wstring name = path.substr(separator == std::wstring::npos ? 0 : separator + 1);
    name = name.substr(0, name.find(L'.'));
    while (!name.empty() && name.back() == L' ')
        name.pop_back();
    for (auto &ch : name)
        ch = static_cast<wchar_t>(ch >= L'a' && ch <= L'z' ? ch - L'a' + L'A' : ch);
    if (name == L"NUL" || name == L"CON" || name == L"PRN" || name == L"AUX" || name == L"CONIN$" ||
        name == L"CONOUT$")
        return true;
    return name.size() == 4 && (name.rfind(L"COM", 0) == 0 || name.rfind(L"LPT", 0) == 0) &&
           name[3] >= L'1' && name[3] <= L'9';
}

// A handle closed when it goes.
class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle(handle) {}
    ~Handle()
    {
        if (valid())
            ::CloseHandle(handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    bool valid() const { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
    HANDLE get() const { return handle; }
    // Takes `other` in place of what it held, which is closed.
    void reset(HANDLE other)
    {
        close();
        handle = other;
    }
    // Closes it now; false, with the last error set, when closing failed.
    bool close()
    {
        const bool closed = !valid() || ::CloseHandle(handle) != 0;
        handle = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle;
};

// Opens `path` with CreateFileW for the given access, sharing and flags.
inline HANDLE openWide(const std::string &path, DWORD access, DWORD share, DWORD disposition, DWORD flags)
{
    std::wstring wide;
    if (!widePath(path, wide))
        return INVALID_HANDLE_VALUE;
    return ::CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

inline constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace windowsPath
