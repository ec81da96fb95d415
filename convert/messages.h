// Every text the program shows the user, in one place (UTF-8).
#pragma once

#include <string>

namespace quenby::msg {

// The caption of every message box.
inline constexpr const char *APPLICATION_TITLE = "Quenby 2J";

// Shown when a map file's first line does not begin with "#".
inline constexpr const char *HEADER_REFUSAL = "エラー: .mapファイルじゃないみたいだから終了します。";

// The diagnostic report of the command-line text.
inline constexpr const char *NO_COMMAND_LINE = "コマンド ライン引数が指定されていません。";
std::string commandLineIs(const std::string &argumentText);

// Failures. Paths and map-file texts are bytes and are shown as they decode.
std::string cannotOpenMap(const std::string &path, int errorNumber);
std::string notARegularFile(const std::string &path);
std::string cannotReadMap(const std::string &path, int errorNumber);
std::string tooManyLines(const std::string &path, int limit);
std::string tooManyRectangles(const std::string &path, int lineNumber, int limit);
std::string tooFewSpaces(const std::string &path, int lineNumber, const std::string &line);
std::string noPictureName(const std::string &path);
std::string noPictureExtension(const std::string &path, const std::string &picName);
std::string cannotWritePage(const std::string &outPath, int errorNumber);
std::string pageNotARegularFile(const std::string &outPath);
std::string tooManyDroppedFiles(int dropped, int limit);
std::string counterOverflow(const std::string &counterName);
std::string unexpected(const std::string &what);

// Started where nobody can drop a file on the window, and without a map file.
std::string usageWithoutDisplay();
// The display named in the environment cannot be reached.
std::string runsWithoutWindowNote();

} // namespace quenby::msg
