// Message boxes: modal, one OK button, no icon, the application title as caption.
#include "platform/platform.h"

#include "convert/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace platform {
namespace {
bool unattended = false;
}

void setUnattendedMessages(bool value)
{
    unattended = value;
}

bool unattendedMessages()
{
    return unattended;
}

void MsgBox(const QString &prompt)
{
    if (unattended) {
        std::fprintf(stderr, "%s\n", prompt.toLocal8Bit().constData());
        std::fflush(stderr);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(quenby::msg::APPLICATION_TITLE), prompt,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace platform
