/*
 * Answers the tests' questions by casting each toolkit reference to its Qt binding class. A
 * reference cast throws std::bad_cast on a control of another kind, so a mismatch fails the test
 * instead of giving a wrong answer.
 */
#include "qt_controls.h"

#include "toolkit/qt/controls.h"
#include "toolkit/qt/window.h"

#include <QWidget>

namespace toolkit::qt {

bool hasFocus(const Control &control)
{
    const auto &child = dynamic_cast<const ChildControl &>(control);
    const QWidget *widget = child.widget();
    if (widget && widget->window()->isVisible())
        return widget->hasFocus();
    return child.owner().wantsFocus(child);
}

std::vector<std::string> entriesOf(const ListBox &list)
{
    return dynamic_cast<const QtList &>(list).entries();
}

void click(const Button &button)
{
    dynamic_cast<const QtButton &>(button).click();
}

bool isEnabled(const Timer &timer)
{
    return dynamic_cast<const QtTimer &>(timer).enabled();
}

} // namespace toolkit::qt
