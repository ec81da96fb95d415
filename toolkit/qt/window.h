// The program's top-level window on Qt: a frameless widget kept off the task
// bar. It owns its child controls in the order they were added, and makes
// their widgets from the controls' state in that order when they are first
// needed, so that Tab follows the order of creation however late they came.
#pragma once

#include "toolkit/qt/binding.h"
#include "toolkit/qt/form_widget.h"

#include <QImage>
#include <map>
#include <memory>
#include <vector>

namespace toolkit::qt {

class QtWindow final : public Window {
  public:
    QtWindow(const std::string &title, Artwork icon, int x, int y);
    ~QtWindow() override;

    Button &addButton(const std::string &name, const std::string &caption, const Rect &where) override;
    TextField &addTextField(const std::string &name, FieldBytes &bytes, const Rect &where) override;
    ListBox &addList(const std::string &name, const Rect &where) override;
    PictureBox &addPicture(const std::string &name, Artwork picture, int x, int y) override;
    PictureBox &addPictureBox(const std::string &name, const Rect &where, PictureFocus focus) override;
    Timer &addTimer(int intervalMs, Handler onTick) override;
    platform::HDC loadPicture(Artwork picture) override;

    platform::HWND handle() override;
    Size outerSize() const override;
    Size clientSize() const override;
    void setOuterSize(const Size &size) override;
    void show() override;
    void minimize() override;
    void activate() override;
    void setPointer(Pointer shape) override;
    void onUnload(Handler handler) override { form->unloadHandler = std::move(handler); }
    void unload() override { form->close(); }

    // The one step that makes widgets: every control not yet made that is
    // needed by `now` (ForKeyboard takes in the pictures too), in the order
    // the controls were added; then the stacking and the focus the program
    // asked for are given to what was made.
    void makeWidgets(Needed now);

    // The focus the program wants, given at once where the widget exists.
    void giveFocus(ChildControl &control);
    bool wantsFocus(const ChildControl &control) const { return wantedFocus == &control; }
    // Puts the control above every other child, now and whenever more are made.
    void raiseAboveTheRest(ChildControl &control);

    FormWidget *const form;

  private:
    template <typename Control, typename... Args> Control &own(Args &&...args);
    class AssistiveListener;

    std::vector<std::unique_ptr<ChildControl>> children;
    std::vector<std::unique_ptr<Timer>> timers;
    // The raised controls, the last raised topmost.
    std::vector<ChildControl *> raised;
    ChildControl *wantedFocus = nullptr;
    std::map<Artwork, QImage> pictures;
    std::unique_ptr<AssistiveListener> assistive;
    bool shown = false;
};

} // namespace toolkit::qt
