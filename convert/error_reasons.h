// Why a call of the system failed, as the user is told: the reasons each
// system maps its own error codes onto, and their Japanese text.
#pragma once

#include <string>

namespace quenby::msg {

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
// The text of one reason; Reason::unknown has none without its code.
std::string reasonText(Reason reason);

} // namespace quenby::msg
