/*
 * Pumps messages, builds drops, reads windows, and answers message boxes from a second thread
 * while the test's own thread is held inside the modal box. That thread polls boxOfThisProcess,
 * reads the box's children with classOf and textOf, stores the result in last, and posts the OK
 * press. The busy flag is a small spin lock around last, which both threads use. An answerer has
 * to exist before the call that opens the box, as that call does not return until the box is
 * closed.
 */
#include "win32_support.h"

#include <chrono>
#include <cstring>
#include <shlobj.h>

namespace win32_test {

void settle(HWND window)
{
    // The yield returns at once once something waits: this note is that something.
    PostMessageW(window, WM_NULL, 0, 0);
    toolkit::yieldToPendingEvents();
}

HDROP makeDrop(const std::vector<std::wstring> &names, POINT at)
{
    // Starts at 1 for the extra null that ends the list; each name adds its length and its own
    // null. The single name "a.map" needs 1 + 6 = 7 characters.
    std::size_t chars = 1;
    for (const std::wstring &name : names)
        chars += name.size() + 1;
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto *block = static_cast<DROPFILES *>(GlobalLock(memory));
    block->pFiles = sizeof(DROPFILES);
    block->pt = at;
    block->fWide = TRUE;
    auto *out = reinterpret_cast<wchar_t *>(reinterpret_cast<char *>(block) + sizeof(DROPFILES));
    for (const std::wstring &name : names) {
        std::memcpy(out, name.c_str(), (name.size() + 1) * sizeof(wchar_t));
        out += name.size() + 1;
    }
    *out = L'\0';
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

std::wstring classOf(HWND hwnd)
{
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

std::wstring textOf(HWND hwnd)
{
    // One character more than the length, since GetWindowTextW writes a final null; the count it
    // returns then cuts the string to the text itself.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

HWND boxOfThisProcess()
{
    for (HWND box = FindWindowExW(nullptr, nullptr, L"#32770", L"Quenby 2J"); box;
         box = FindWindowExW(nullptr, box, L"#32770", L"Quenby 2J")) {
        DWORD process = 0;
        GetWindowThreadProcessId(box, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

// The watcher is the last member declared, so the flags and last are ready before the thread
// touches them.
MessageBoxAnswerer::MessageBoxAnswerer() : watcher([this] { watch(); }) {}

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    // Both loops in watch look at this flag, so the join ends even while a box is still open.
    stop = true;
    watcher.join();
}

MessageBoxAnswerer::Seen MessageBoxAnswerer::seen() const
{
    while (busy.test_and_set())
        std::this_thread::yield();
    Seen copy = last;
    busy.clear();
    return copy;
}

void MessageBoxAnswerer::watch()
{
    while (!stop) {
        HWND box = boxOfThisProcess();
        if (!box) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        Seen now;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::wstring kind = classOf(child);
            const LONG style = GetWindowLongW(child, GWL_STYLE);
            if (_wcsicmp(kind.c_str(), L"Button") == 0) {
                ++now.buttons;
                now.okCaption = textOf(child);
            } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
                // Only a visible icon control that really holds an image counts; any other static
                // control with text supplies the prompt.
                if ((style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) &&
                    SendMessageW(child, STM_GETICON, 0, 0))
                    ++now.icons;
                else if (!textOf(child).empty())
                    now.text = textOf(child);
            }
        }
        while (busy.test_and_set())
            std::this_thread::yield();
        last = now;
        busy.clear();
        // Posted only after last is stored, so once this press has closed the box, seen() already
        // has its contents.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ++count;
        // Waits until the box is gone, or the next round would find the same box and count it
        // twice.
        while (IsWindow(box) && !stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace win32_test
