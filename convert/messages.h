// Every text the program shows the user, in one place (UTF-8).
#pragma once

#include <cstddef>
#include <string>

namespace quenby::msg {

// The caption of every message box.
inline constexpr const char *APPLICATION_TITLE = "Quenby 2J";

// Shown when a map file's first line does not begin with "#".
inline constexpr const char *HEADER_REFUSAL = "エラー: .mapファイルじゃないみたいだから終了します。";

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

// Failures. Paths and map-file texts are bytes and are shown as they decode.
std::string cannotOpenMap(const std::string &path, int errorCode);
std::string mapIsAFolder(const std::string &path);
std::string notARegularFile(const std::string &path);
std::string cannotReadMap(const std::string &path, int errorCode);
std::string outOfMemory(const std::string &path);
// A failure to allocate that no step named: the unexpected-failure text around the memory reason.
std::string unexpectedOutOfMemory();
// The map file is in UTF-16 (a byte-order mark, or NUL bytes between its first characters).
std::string mapIsUtf16(const std::string &path);
std::string tooManyLines(const std::string &path, int limit);
std::string tooManyRectangles(const std::string &path, int lineNumber, int limit);
std::string tooFewSpaces(const std::string &path, int lineNumber, const std::string &line);
std::string noPictureName(const std::string &path);
std::string noPictureExtension(const std::string &path, const std::string &picName);
std::string cannotWritePage(const std::string &outPath, int errorCode);
// The page's name is a link whose target lies in a folder the page cannot be written in.
std::string cannotWriteLinkedPage(const std::string &outPath, const std::string &folder, int errorCode);
std::string pageIsAFolder(const std::string &outPath);
std::string pageNotARegularFile(const std::string &outPath);
std::string pageIsTheMapFile(const std::string &outPath, const std::string &mapPath);
std::string pageLinkLoops(const std::string &outPath);
// As cannotWritePage and cannotWriteLinkedPage, where nothing stood at the
// page's name that could stay.
std::string cannotWriteNewPage(const std::string &outPath, int errorCode);
std::string cannotWriteLinkedNewPage(const std::string &outPath, const std::string &folder, int errorCode);
// A link at the page's name, or on the way from it (`linkPath`), that the
// system would not follow for this user: another user's, in a shared folder.
std::string pageLinkOfAnotherUser(const std::string &outPath, const std::string &linkPath);
std::string tooManyDroppedFiles(int dropped, int limit);
// A dropped name of `length` bytes, longer than the `limit` bytes a name may have.
std::string droppedNameTooLong(const std::string &name, std::size_t length, std::size_t limit);
// A dropped name holds a NUL, after which the system would read another file's name.
std::string droppedNameHoldsNul(const std::string &name);
std::string counterOverflow(const std::string &counterName);
std::string unexpected(const std::string &what);

} // namespace quenby::msg
