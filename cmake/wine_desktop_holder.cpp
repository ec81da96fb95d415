// Holds Wine's desktop for as long as the tests' wineserver runs. Without a
// program of its own on it, the desktop process ends a few seconds after the
// last window of a test closes and starts again with the next test's first
// window: that test waits for it to come up, and CTest then waits for it to
// end, since it holds the test's standard output. Once no other program has
// run for a minute, the holder ends, so the wineserver can end too.
#include <windows.h>

#include <tlhelp32.h>

#include <cwchar>

namespace {

// Wine's own processes, which come and go with the wineserver and count for nothing here.
bool isWinesOwn(const wchar_t *name)
{
    static const wchar_t *const own[] = {L"services.exe", L"winedevice.exe", L"plugplay.exe", L"svchost.exe",
                                         L"explorer.exe", L"rpcss.exe",      L"conhost.exe",  L"rundll32.exe",
                                         L"wineboot.exe", L"start.exe",      L"reg.exe"};
    for (const wchar_t *n : own)
        if (_wcsicmp(name, n) == 0)
            return true;
    return false;
}

bool anotherProgramRuns()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return true;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        found = entry.th32ProcessID != GetCurrentProcessId() && !isWinesOwn(entry.szExeFile);
    CloseHandle(snapshot);
    return found;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Asking for the desktop's window starts the desktop process from here,
    // with none of a test's files; a message queue keeps this thread on it.
    GetDesktopWindow();
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    constexpr DWORD idleLimitMs = 60000;
    DWORD idleSince = GetTickCount();
    for (;;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        if (anotherProgramRuns())
            idleSince = GetTickCount();
        else if (GetTickCount() - idleSince > idleLimitMs)
            return 0;
    }
}
