// The locale the environment names, in which the conversion core reads the
// outside text that its messages show.
#pragma once

#include <string>

namespace quenby::sys {

// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG), which the user's names and terminal are in, as the system names it;
// empty where the locale cannot be loaded. UTF-8 on Windows, whose names and
// standard error the program takes and writes in UTF-8.
std::string localeCharacterSet();

// Outside text that a message shows (a file's name, a line of a map file) as
// UTF-8: where its bytes are not UTF-8 but are text in the locale's character
// set (a name typed in an EUC-JP or Shift_JIS locale), that text; otherwise
// the bytes as they are. A byte that an 8-bit terminal takes for a control
// (0x80 to 0x9F) keeps the bytes as they are where it is a character on its own.
std::string asMessageText(const std::string &bytes);

} // namespace quenby::sys
