// Message boxes: modal, one OK button, no icon, the application title as caption.
#include "convert/messages.h"
#include "toolkit/failure_boundary.h"
#include "toolkit/qt/qt_binding.h"
#include "toolkit/standard_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace toolkit {
namespace {
bool attendedBoxes = true;
}

void qt::setAttended(bool attended)
{
    attendedBoxes = attended;
}

bool attended()
{
    return attendedBoxes;
}

void messageBox(const std::string &prompt)
{
    if (!attendedBoxes) {
        // Nobody sees the box, so its prompt goes where somebody may read it.
        writeToStandardError(prompt);
        return;
    }
    // Before the window is up a box is a failure's, whose message is on
    // standard error: a run without a window would end there.
    qt::tellLauncher(linux_start::WindowNews::Settled, EXIT_FAILED);
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(quenby::msg::APPLICATION_TITLE),
                    QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Once shown, the box is the person's, for as long as they take.
    QTimer::singleShot(0, [] { qt::tellLauncher(linux_start::WindowNews::PersonActs); });
    box.exec();
}

} // namespace toolkit
