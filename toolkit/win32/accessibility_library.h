// The calls of the accessibility library and of the automation one that
// makes its strings, looked up when a tool first asks, and the values that
// the accessible objects give back through them.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace toolkit::win32 {

struct AccessibilityLibrary {
    decltype(&::LresultFromObject) lresultFromObject = nullptr;
    decltype(&::CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&::SysAllocString) allocString = nullptr;
};

// Loaded once, on the first call; a call that cannot be found stays null.
const AccessibilityLibrary &accessibilityLibrary();

// `text` as a string the tool frees: S_FALSE, with none, for empty text.
HRESULT textOut(const std::string &text, BSTR *out);

// A whole number as the interface passes one.
VARIANT number(LONG value);

} // namespace toolkit::win32
