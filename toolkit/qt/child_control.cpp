/*
 * Keeps a control's name, place and spoken texts until the window asks for its widget, then
 * applies them to the new one.
 */
#include "toolkit/qt/binding.h"

#include <QWidget>
#include <utility>

namespace toolkit::qt {

ChildControl::ChildControl(QtWindow &window, std::string name, const Rect &where, Needed needed)
    : needed(needed), window(window), where(where), name(std::move(name))
{}

void ChildControl::make(QWidget *form)
{
    made = makeWidget(form);
    made->setObjectName(QString::fromUtf8(name.c_str()));
    made->setGeometry(toQRect(where));
    speak(spoken);
    // A child made after its window was shown is not shown with it.
    if (form->isVisible())
        made->show();
}

void ChildControl::speak(const Spoken &told)
{
    // Stored even while there is no widget; make() passes the same object back in once made is
    // set.
    spoken = told;
    if (!made)
        return;
    made->setAccessibleName(QString::fromUtf8(spoken.name.c_str()));
    made->setAccessibleDescription(QString::fromUtf8(spoken.description.c_str()));
}

} // namespace toolkit::qt
