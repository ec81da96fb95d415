// What the window tests share: the real widgets of a Form1 by their names,
// the panel's pictures, and the end of the program, which only a death test
// that expects it may reach: anywhere else it fails the test.
#pragma once

#include "app/form1.h"
#include "qt_controls.h"
#include "support/processes.h"
#include "toolkit/qt/byte_field.h"
#include "toolkit/qt/qt_binding.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

inline QWidget &widgetOf(Form1 &form)
{
    return toolkit::qt::widgetOf(form.window());
}

// A loaded, shown window, as start-up leaves it.
struct ShownForm {
    ShownForm()
    {
        form.formLoad();
        form.window().show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    Form1 form{""};
    QWidget &window = widgetOf(form);
};

// The control of that name, as the program names it (Command3, Text2(4)).
template <typename Widget = QWidget> Widget *child(Form1 &form, const std::string &name)
{
    auto *found = widgetOf(form).findChild<Widget *>(QString::fromStdString(name));
    EXPECT_NE(found, nullptr) << "no " << name;
    return found;
}

inline ByteField *field(Form1 &form, const std::string &name)
{
    return child<ByteField>(form, name);
}

inline QPushButton *button(Form1 &form, const std::string &name)
{
    return child<QPushButton>(form, name);
}

using toolkit::qt::entriesOf;
using toolkit::qt::isEnabled;

inline QImage &panelImage(Form1 &form)
{
    return *form.chrome.Picture1->deviceContext();
}

inline const QImage &frameStrip(Form1 &form)
{
    return *form.window().loadPicture(toolkit::Artwork::FrameStrip);
}

// The strip's frame X, as the panel shows it.
inline QImage frame(Form1 &form, int X)
{
    return frameStrip(form).copy(CrankAnimation::PANEL_WIDTH * X, 0, CrankAnimation::PANEL_WIDTH,
                                 CrankAnimation::PANEL_HEIGHT);
}

// The frame the panel's back image holds, or -1.
inline int frameOnPanel(Form1 &form)
{
    for (int X = 0; X < CrankAnimation::FRAME_COUNT; ++X)
        if (panelImage(form) == frame(form, X))
            return X;
    return -1;
}

// The Qt timer behind Timer1 or Timer2, told apart by its interval.
inline QTimer *qtTimer(Form1 &form, int intervalMs)
{
    for (QTimer *timer : widgetOf(form).findChildren<QTimer *>())
        if (timer->interval() == intervalMs)
            return timer;
    ADD_FAILURE() << "no timer of " << intervalMs << " ms";
    return nullptr;
}

// Called first inside a death test's statement: the program's end is what it
// waits for, with the status it names.
void expectProgramEnd();
// The tests' end of the program, which the test program installs.
void endProgramInTests(int status);
