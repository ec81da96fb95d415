// Answers the next modal message box the way a user would: a test looks at
// the box once it is open, then OK is pressed.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>

struct SeenBox {
    QString title;
    QString text;
    int buttons = 0;
    bool hasIcon = true;
};

// Hands the next modal message box to `look` once it is open, then presses OK.
inline void onNextMessageBox(std::function<void(QMessageBox &)> look)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, look = std::move(look)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        look(*box);
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}

// Reports the next box's caption and text on standard error (so a test in a
// child process can match them) and to `seen`, then presses OK.
inline void answerNextMessageBox(SeenBox *seen = nullptr)
{
    onNextMessageBox([seen](QMessageBox &box) {
        std::fprintf(stderr, "BOX[%s][%s]\n", box.windowTitle().toUtf8().constData(),
                     box.text().toUtf8().constData());
        std::fflush(stderr);
        if (seen)
            *seen = {box.windowTitle(), box.text(), static_cast<int>(box.buttons().size()),
                     box.icon() != QMessageBox::NoIcon};
    });
}
