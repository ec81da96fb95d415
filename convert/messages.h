// Every text the program shows the user, in one place (UTF-8).
#pragma once

#include "convert/failure.h"

#include <string>

namespace quenby::msg {

// The caption of every message box.
inline constexpr const char *APPLICATION_TITLE = "Quenby 2J";

// The diagnostic report of the command-line text.
inline constexpr const char *NO_COMMAND_LINE = "コマンド ライン引数が指定されていません。";
std::string commandLineIs(const std::string &argumentText);

// Started without a display and without a map file: there is nothing to wait
// for, so the program says how to run it (several lines, the last without a line end).
std::string usageWithoutDisplay();
// A display was named but cannot be reached: the program goes on without a window.
std::string runsWithoutWindowNote();
// A person sees the screen, but the part of the program that makes the window
// cannot be loaded (`why` is the loader's own text): it goes on without a window.
std::string windowModuleMissing(const std::string &why);

// Why a call of the system failed. Each system maps its own codes onto these.
enum class Reason {
    notFound,
    accessDenied,
    isFolder,
    notAFolderOnTheWay,
    nameTooLong,
    invalidName,
    diskFull,
    quotaExceeded,
    readOnly,
    ioError,
    outOfMemory,
    fileTooBig,
    linkLoop,
    busy,
    inUse,
    locked,
    noLocks,
    programRunning,
    exists,
    notEmpty,
    crossDevice,
    tooManyLinks,
    tooManyOpenFiles,
    notSupported,
    noDevice,
    notReady,
    interrupted,
    stale,
    timedOut,
    network,
    cancelled,
    badHandle,
    unknown,
};

// The reason in Japanese for the system's own error code (errno on POSIX
// systems, GetLastError's value on Windows); a code without a reason of its
// own is named by its number.
std::string reason(int errorCode);

// Text from a file or a path, as a message shows it: between brackets, every
// control character (C0, DEL, C1, NUL included) written as a visible escape, so
// that none acts on a terminal and none cuts the message short.
std::string quoted(const std::string &text);

// The text a failure is shown with. Paths and map-file texts are bytes and
// are shown as they decode.
std::string failureText(const Failure &failure);
// A failure to allocate that no step named: the unexpected-failure text around the memory reason.
std::string unexpectedOutOfMemory();
// Any other exception, named by what is known of it.
std::string unexpected(const std::string &what);

} // namespace quenby::msg
