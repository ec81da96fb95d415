#include "toolkit/win32/accessibility_library.h"

#include "util/wide_text.h"

namespace toolkit::win32 {
namespace {

template <typename Function> Function lookUp(const wchar_t *library, const char *name)
{
    HMODULE module = LoadLibraryW(library);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace

const AccessibilityLibrary &accessibilityLibrary()
{
    static const AccessibilityLibrary loaded = [] {
        AccessibilityLibrary l;
        l.lresultFromObject = lookUp<decltype(l.lresultFromObject)>(L"oleacc.dll", "LresultFromObject");
        l.createStandard = lookUp<decltype(l.createStandard)>(L"oleacc.dll", "CreateStdAccessibleObject");
        l.allocString = lookUp<decltype(l.allocString)>(L"oleaut32.dll", "SysAllocString");
        // The object goes to the tool through the component system, which the
        // window's thread joins once, for the life of the program.
        if (const auto join = lookUp<decltype(&::CoInitializeEx)>(L"ole32.dll", "CoInitializeEx"))
            join(nullptr, COINIT_APARTMENTTHREADED);
        return l;
    }();
    return loaded;
}

HRESULT textOut(const std::string &text, BSTR *out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = accessibilityLibrary().allocString(wideText::widen(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

VARIANT number(LONG value)
{
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

} // namespace toolkit::win32
