// Answers the next modal message box the way a user would: it reports the box's
// caption and text on standard error (so a test in a child process can match
// them) and to `seen`, then presses OK.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

struct SeenBox {
    QString title;
    QString text;
    int buttons = 0;
    bool hasIcon = true;
};

inline void answerNextMessageBox(SeenBox *seen = nullptr)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        std::fprintf(stderr, "BOX[%s][%s]\n", box->windowTitle().toUtf8().constData(),
                     box->text().toUtf8().constData());
        std::fflush(stderr);
        if (seen)
            *seen = {box->windowTitle(), box->text(), static_cast<int>(box->buttons().size()),
                     box->icon() != QMessageBox::NoIcon};
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}
