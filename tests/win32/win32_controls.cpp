/*
 * Answers the tests' questions by casting the toolkit's abstract controls to this binding's own
 * classes and asking those.
 */
#include "win32_controls.h"

#include "toolkit/win32/controls.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/window.h"

#include <stdexcept>

namespace toolkit::win32 {

bool hasFocus(const Control &control)
{
    if (const auto *button = dynamic_cast<const Win32Button *>(&control))
        return button->hasFocus();
    if (const auto *field = dynamic_cast<const Win32TextField *>(&control))
        return field->hasFocus();
    if (const auto *list = dynamic_cast<const Win32ListBox *>(&control))
        return list->hasFocus();
    if (const auto *box = dynamic_cast<const Win32PictureBox *>(&control))
        return box->hasFocus();
    // The four classes are tried in turn, and a control of another kind ends here, so a wrong
    // question fails loudly instead of reading as no focus.
    throw std::logic_error("not a control of this binding");
}

std::vector<std::string> entriesOf(const ListBox &list)
{
    // A reference cast throws std::bad_cast for a list of another binding; it never yields null.
    return dynamic_cast<const Win32ListBox &>(list).kept();
}

void click(Button &button)
{
    dynamic_cast<Win32Button &>(button).click();
}

bool isEnabled(const Timer &timer)
{
    return dynamic_cast<const Win32Timer &>(timer).enabled();
}

void makeKeyboardControls(Window &window)
{
    dynamic_cast<Win32Window &>(window).makeKeyboardControls();
}

bool isMade(const Control &control)
{
    return dynamic_cast<const ChildWindow &>(control).hwnd != nullptr;
}

} // namespace toolkit::win32
