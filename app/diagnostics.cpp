#include "app/diagnostics.h"

#include "app/toolkit.h"
#include "convert/messages.h"
#include "platform/platform.h"

#include <QMouseEvent>
#include <functional>

namespace {

// Turns a left-button press and release inside a field into a click, the way
// a text field of the system reports one. The field still gets every event.
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget *field, std::function<void()> onClick)
        : QObject(field), field(field), onClick(std::move(onClick))
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            pressedInside = isLeftInside(static_cast<QMouseEvent *>(event));
        else if (event->type() == QEvent::MouseButtonRelease && pressedInside) {
            pressedInside = false;
            if (isLeftInside(static_cast<QMouseEvent *>(event)))
                toolkit::guarded(onClick);
        }
        return false;
    }

  private:
    bool isLeftInside(const QMouseEvent *event) const
    {
        return event->button() == Qt::LeftButton && field->rect().contains(event->position().toPoint());
    }

    QWidget *field;
    std::function<void()> onClick;
    bool pressedInside = false;
};

void command6Click(const std::string &commandLine)
{
    const std::string prompt = commandLine.empty() ? std::string(quenby::msg::NO_COMMAND_LINE)
                                                   : quenby::msg::commandLineIs(commandLine);
    platform::MsgBox(QString::fromUtf8(prompt));
}

} // namespace

void connectDiagnostics(const HiddenControls &controls, const quenby::WorkingState &state,
                        const std::string &commandLine)
{
    toolkit::onSignal(controls.Command6, &QPushButton::clicked, controls.Command6,
                      [&commandLine] { command6Click(commandLine); });
    ByteField *Text4 = controls.Text4;
    new ClickFilter(Text4, [Text4, &state] { Text4->setBytes(std::to_string(state.ALL)); });
    ByteField *Text5 = controls.Text5, *Text6 = controls.Text6, *Text7 = controls.Text7;
    new ClickFilter(Text5, [Text5, Text6, Text7, &state] {
        Text5->setBytes(state.areaHref[1]);
        Text6->setBytes(state.areaFrom[1]);
        Text7->setBytes(state.areaTo[1]);
    });
}
