// The Windows runner: quenby.exe started from another process under the same
// wineserver, as a user's starter does, with every message box it shows read
// and answered; scratch folders removed by the system's long names.
#include "support/program_run.h"
#include "support/windows_text.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>

namespace {

const wchar_t *const BOX_CAPTION = L"Quenby 2J";
// The static control of a message box that holds its text.
constexpr int BOX_TEXT_ID = 0xFFFF;

std::wstring windowText(HWND hwnd)
{
    std::wstring text(4096, L'\0');
    const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    text.resize(length > 0 ? length : 0);
    return text;
}

struct BoxSearch {
    DWORD processId;
    std::set<HWND> *seen;
    std::vector<std::string> *boxes;
};

BOOL CALLBACK answerBox(HWND hwnd, LPARAM context)
{
    auto &search = *reinterpret_cast<BoxSearch *>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search.processId || !IsWindowVisible(hwnd) || windowText(hwnd) != BOX_CAPTION)
        return TRUE;
    if (search.seen->insert(hwnd).second)
        search.boxes->push_back(narrow(windowText(GetDlgItem(hwnd, BOX_TEXT_ID))));
    // Pressed as a user presses it; a box that is still settling takes the next press.
    if (HWND ok = GetDlgItem(hwnd, IDOK))
        PostMessageW(ok, BM_CLICK, 0, 0);
    return TRUE;
}

// Removes a folder and everything in it, read-only files too, by the
// system's long names: the C library's calls stop at MAX_PATH.
void removeTree(const std::wstring &folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

std::filesystem::path uniqueTempName()
{
    static std::atomic<unsigned> counter{0};
    std::wostringstream name;
    name << L"quenby-test-" << GetCurrentProcessId() << L'-' << GetTickCount64() << L'-' << counter++;
    return std::filesystem::temp_directory_path() / name.str();
}

} // namespace

const FailureDisplay failureDisplay{true, "\r\n"};

std::filesystem::path builtProgram()
{
    std::wstring self(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
        if (length < self.size()) {
            self.resize(length);
            break;
        }
        self.resize(self.size() * 2);
    }
    return std::filesystem::path(self).parent_path() / L"quenby.exe";
}

ProgramRun runProgram(const ProgramOptions &options)
{
    ProgramRun run;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (options.keepErrors && !CreatePipe(&errRead, &errWrite, &inheritable, 0))
        return run;
    if (errRead)
        SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inheritable, OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (options.keepErrors) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nul;
        startup.hStdOutput = nul;
        startup.hStdError = errWrite;
    }
    std::wstring commandLine = L"\"" + options.program.wstring() + L"\"";
    for (const auto &argument : options.args)
        commandLine += L" " + widen(argument);
    PROCESS_INFORMATION process{};
    const std::wstring folder = options.workingDirectory.wstring();
    // Under Wine a start can fail with an internal error while the machine is
    // busy starting or ending other programs; the program never ran then, so
    // starting it again tests the same thing.
    BOOL started = FALSE;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        started = CreateProcessW(options.program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                 nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &process);
        if (started || GetLastError() != ERROR_INTERNAL_ERROR)
            break;
        Sleep(100);
    }
    if (errWrite)
        CloseHandle(errWrite);
    CloseHandle(nul);
    if (!started) {
        if (errRead)
            CloseHandle(errRead);
        run.exitStatus = -1;
        run.err = "CreateProcessW failed: " + std::to_string(GetLastError());
        return run;
    }

    // The pipe is read only as far as it holds bytes: a process Wine starts
    // for the program (its desktop) inherits the program's standard error
    // and keeps the pipe open long after the program has ended.
    auto drain = [&] {
        DWORD available = 0;
        while (errRead && PeekNamedPipe(errRead, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
            std::string chunk(available, '\0');
            DWORD got = 0;
            if (!ReadFile(errRead, chunk.data(), available, &got, nullptr) || got == 0)
                break;
            run.err.append(chunk.data(), got);
        }
    };

    std::set<HWND> seen;
    BoxSearch search{process.dwProcessId, &seen, &run.boxes};
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(options.limit.count());
    while (WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
        drain();
        EnumWindows(answerBox, reinterpret_cast<LPARAM>(&search));
        if (GetTickCount64() > deadline) {
            run.timedOut = true;
            TerminateProcess(process.hProcess, 255);
            WaitForSingleObject(process.hProcess, INFINITE);
            break;
        }
    }
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    run.exitStatus = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // What the program wrote before it ended is in the pipe by now.
    drain();
    if (errRead)
        CloseHandle(errRead);
    return run;
}

TempFolder::TempFolder() : root(uniqueTempName())
{
    std::filesystem::create_directories(root);
}

TempFolder::~TempFolder()
{
    removeTree(longName(root));
}

std::filesystem::path TempFolder::write(const std::filesystem::path &name, const std::string &bytes) const
{
    const std::filesystem::path file = root / name;
    // One by one, by long names: the C library's calls stop at MAX_PATH.
    std::filesystem::path folder = root;
    for (const auto &part : name.parent_path())
        CreateDirectoryW(longName(folder /= part).c_str(), nullptr);
    HANDLE out = CreateFileW(longName(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(out);
    }
    return file;
}

std::wstring longName(const std::filesystem::path &path)
{
    const std::wstring prefix = L"\\\\?\\";
    if (path.native().starts_with(prefix))
        return path.native();
    return prefix + std::filesystem::absolute(path).wstring();
}

std::string readBytes(const std::filesystem::path &path)
{
    std::string bytes;
    HANDLE in = CreateFileW(longName(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(in);
    return bytes;
}
