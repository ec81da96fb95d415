// What only the Windows tests need beside the shared runner: UTF-16 text and
// the system's long names.
#pragma once

#include <filesystem>
#include <string>

std::wstring widen(const std::string &utf8);
std::string narrow(const std::wstring &wide);
// The system's own name for a path ("\\?\C:\..."), which reaches past MAX_PATH.
std::wstring longName(const std::filesystem::path &path);
