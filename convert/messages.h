// The catalogue of the system's texts: the message boxes' caption, the
// command-line report, and the text each failure is shown with (UTF-8).
#pragma once

#include "convert/failure.h"

#include <string>

namespace quenby::msg {

// The caption of every message box.
inline constexpr const char *APPLICATION_TITLE = "Quenby 2J";

// The diagnostic report of the command-line text.
inline constexpr const char *NO_COMMAND_LINE = "コマンド ライン引数が指定されていません。";
std::string commandLineIs(const std::string &argumentText);

// The text a failure is shown with. Paths and map-file texts are bytes and
// are shown as they decode.
std::string failureText(const Failure &failure);
// A failure to allocate that no step named: the unexpected-failure text around the memory reason.
std::string unexpectedOutOfMemory();
// Any other exception, named by what is known of it.
std::string unexpected(const std::string &what);

} // namespace quenby::msg
