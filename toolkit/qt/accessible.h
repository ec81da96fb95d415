// What assistive technology meets on the window, which Qt alone would show as
// nameless panes: the window is a window named by its title, a hot area the program exposed becomes a push
// button whose press does what a click does, and the words a picture shows
// become text to read. Neither draws anything, so the pictures stay as they are.
#pragma once

#include <QString>
#include <QWidget>

class HotArea;

namespace toolkit::qt {

// A stretch of a picture that holds words: invisible, and the pointer passes
// through it to the picture beneath.
class ReadableText : public QWidget {
    Q_OBJECT
  public:
    ReadableText(const QRect &where, const QString &words, QWidget *picture);
    const QString words;
};

// Makes the hot area a push button to assistive technology.
void exposeAsButton(::HotArea *area);

// Lets Qt find the two kinds above; called before either is made.
void installAccessibleKinds();

} // namespace toolkit::qt
