#include "toolkit/qt/controls.h"

#include "toolkit/qt/byte_field.h"
#include "toolkit/qt/click_filter.h"
#include "toolkit/qt/window.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace toolkit::qt {

QtButton::QtButton(QtWindow &window, const std::string &name, std::string caption, const Rect &where)
    : ChildControl(window, name, where, Needed::ForKeyboard), caption(std::move(caption))
{}

void QtButton::setFocus()
{
    window.giveFocus(*this);
}

QWidget *QtButton::makeWidget(QWidget *form)
{
    auto *button = new QPushButton(QString::fromUtf8(caption.c_str()), form);
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, button, [this] { callHandler(clicked); });
    return button;
}

QtTextField::QtTextField(QtWindow &window, const std::string &name, FieldBytes &bytes, const Rect &where)
    : ChildControl(window, name, where, Needed::ForKeyboard), bytes(bytes)
{}

void QtTextField::setFocus()
{
    window.giveFocus(*this);
}

void QtTextField::refresh()
{
    if (field)
        field->refresh();
}

QWidget *QtTextField::makeWidget(QWidget *form)
{
    field = new ByteField(bytes, form);
    new ClickFilter(field, clicked);
    return field;
}

QtList::QtList(QtWindow &window, const std::string &name, const Rect &where)
    : ChildControl(window, name, where, Needed::ForKeyboard)
{}

void QtList::setFocus()
{
    window.giveFocus(*this);
}

void QtList::append(std::string bytes)
{
    kept.push_back(std::move(bytes));
    if (list)
        show(kept.back());
}

QWidget *QtList::makeWidget(QWidget *form)
{
    list = new QListWidget(form);
    for (const std::string &bytes : kept)
        show(bytes);
    return list;
}

void QtList::show(const std::string &bytes)
{
    // The list lays out what it shows; an entry of many megabytes (a map
    // file's long link) would hold the window up for seconds, so it shows
    // only as much as a text field holds. The entry keeps every byte all the
    // same, once, in the list's own entries.
    constexpr std::size_t shownLimit = 32767;
    const auto shown = std::min(bytes.size(), shownLimit);
    list->addItem(QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(shown)));
}

QtTimer::QtTimer(QObject *parent, int intervalMs, Handler onTick)
    : timer(new QTimer(parent)), gate(std::move(onTick))
{
    timer->setInterval(intervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this] { gate.tick(); });
}

void QtTimer::setEnabled(bool enabled)
{
    // A running timer is left alone: restarting it would shift its ticks.
    if (enabled && !timer->isActive())
        timer->start();
    else if (!enabled)
        timer->stop();
}

bool QtTimer::enabled() const
{
    return timer->isActive();
}

} // namespace toolkit::qt
