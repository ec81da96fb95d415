// The window's top-level widget: it runs the unload handler on a close
// command, and hands the first key to whoever must make the controls that
// could take it before the key goes on to them.
#pragma once

#include "toolkit/toolkit.h"

#include <QWidget>

namespace toolkit::qt {

class FormWidget : public QWidget {
    Q_OBJECT
  public:
    FormWidget();
    Handler unloadHandler;
    // Runs once, when the first key reaches the window itself: no control
    // that could hold the focus exists yet.
    Handler firstKey;

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace toolkit::qt
