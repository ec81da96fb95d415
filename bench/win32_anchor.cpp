// The anchor for the Windows program's figures: a bare Win32 window of the
// same size that, given a map file on its command line, reads it and writes
// its bytes to the page's name with the same safe replace, then ends; given
// nothing, it waits for messages as the program's window waits for a drop.
// No artwork, no controls, no conversion: what starting and writing cost at
// the least on the same system.
//
// Built a second time with QUENBY_ANCHOR_SOUNDS=1, for information only: the
// same window also plays the program's two sounds the way the program does,
// the start sound without waiting just before the read, the end sound waited
// for as long after it as the program's crank turns, each by its full path
// beside the program; what the system's sound costs on its own.
#include <windows.h>

#include <string>

#if QUENBY_ANCHOR_SOUNDS
// The plain anchor does not even import the system's sound library.
#include <mmsystem.h>
#endif

namespace {

// The text after the program's own name, as the program takes its map file.
std::wstring commandLineText()
{
    const wchar_t *line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    if (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

bool readAndWrite(const std::wstring &map)
{
    HANDLE in = CreateFileW(map.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE)
        return false;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(in);

    const std::wstring page = map + L".html";
    const std::wstring temporary = page + L".tmp";
    HANDLE out = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    FlushFileBuffers(out);
    CloseHandle(out);
    return ok &&
           MoveFileExW(temporary.c_str(), page.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

#if QUENBY_ANCHOR_SOUNDS
// Seven turns of the crank at four 50 ms ticks each.
constexpr UINT kCrankMs = 1400;
constexpr UINT_PTR kEndTimer = 1;

// A sound file beside the program.
std::wstring besideProgram(const wchar_t *name)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.resize(folder.find_last_of(L'\\') + 1);
    return folder + name;
}
#endif

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
#if QUENBY_ANCHOR_SOUNDS
    if (message == WM_TIMER && wParam == kEndTimer) {
        KillTimer(hwnd, kEndTimer);
        sndPlaySoundW(besideProgram(L"2.wav").c_str(), SND_SYNC);
        DestroyWindow(hwnd);
        return 0;
    }
#endif
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"QuenbyAnchor";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"Quenby anchor", WS_POPUP,
                                  277, 203, 162, 191, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);

    const std::wstring map = commandLineText();
#if QUENBY_ANCHOR_SOUNDS
    if (!map.empty()) {
        sndPlaySoundW(besideProgram(L"1.wav").c_str(), SND_ASYNC);
        if (!readAndWrite(map))
            return 1;
        SetTimer(window, kEndTimer, kCrankMs, nullptr);
    }
#else
    if (!map.empty())
        return readAndWrite(map) ? 0 : 1;
#endif
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
