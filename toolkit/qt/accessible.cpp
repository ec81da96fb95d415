#include "toolkit/qt/accessible.h"

#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/hot_area.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace toolkit::qt {
namespace {

const char *const kExposed = "quenbyExposedAsButton";

// The press comes back to the area through the event queue, as a click
// does, so the technology's call is answered before the click's handler
// runs, which may end the program.
class HotAreaButton final : public QAccessibleWidget {
  public:
    explicit HotAreaButton(::HotArea *area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &action) override
    {
        auto *area = static_cast<::HotArea *>(widget());
        if (action == pressAction())
            QTimer::singleShot(0, area, &::HotArea::clicked);
    }
};

class ReadableTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ReadableTextAccessible(ReadableText *text)
        : QAccessibleWidget(text, QAccessible::StaticText), words(text->words)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? words : QAccessibleWidget::text(kind);
    }

    // The words can be read, not selected or edited.
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return words.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(words.size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

  private:
    const QString words;
};

QAccessibleInterface *accessibleKind(const QString &className, QObject *object)
{
    if (className == QLatin1String("HotArea") && object->property(kExposed).toBool())
        return new HotAreaButton(static_cast<::HotArea *>(object));
    // A plain widget is a pane to Qt even as a top-level window; this one is
    // the program's window, named by its title.
    if (className == QLatin1String("toolkit::qt::FormWidget"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("toolkit::qt::ReadableText"))
        return new ReadableTextAccessible(static_cast<ReadableText *>(object));
    return nullptr;
}

} // namespace

ReadableText::ReadableText(const QRect &where, const QString &words, QWidget *picture)
    : QWidget(picture), words(words)
{
    installAccessibleKinds();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(where);
}

void exposeAsButton(::HotArea *area)
{
    installAccessibleKinds();
    area->setProperty(kExposed, true);
}

void installAccessibleKinds()
{
    static const bool installed = (QAccessible::installFactory(accessibleKind), true);
    (void)installed;
}

} // namespace toolkit::qt
