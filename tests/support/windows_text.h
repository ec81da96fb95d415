// What only the Windows tests need beside the shared runner: UTF-16 text and
// the system's long names.
#pragma once

#include "util/wide_text.h"

#include <filesystem>
#include <string>

using wideText::narrow;
using wideText::widen;
// The system's own name for a path ("\\?\C:\..."), which reaches past MAX_PATH.
std::wstring longName(const std::filesystem::path &path);
