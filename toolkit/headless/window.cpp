// The window of a run without a person: every control keeps what the logic
// gives it (its handlers, a list's entries, the focus) and shows nothing.
#include "toolkit/failure_boundary.h"
#include "toolkit/headless/schedule.h"

#include <deque>
#include <memory>
#include <vector>

namespace toolkit {
namespace {

class Focus {
  public:
    void give(const Control *control) { focused = control; }
    bool holds(const Control *control) const { return focused == control; }

  private:
    const Control *focused = nullptr;
};

template <typename Seam> class Focusable : public Seam {
  public:
    explicit Focusable(Focus &focus) : focus(focus) {}
    void setFocus() override { focus.give(this); }
    bool hasFocus() const override { return focus.holds(this); }

  private:
    Focus &focus;
};

class NoButton : public Focusable<Button> {
  public:
    using Focusable::Focusable;
    void onClick(Handler handler) override { clicked = std::move(handler); }
    void click() override
    {
        if (clicked)
            guarded(clicked);
    }

  private:
    Handler clicked;
};

class NoTextField : public Focusable<TextField> {
  public:
    using Focusable::Focusable;
    void refresh() override {}
    void onClick(Handler) override {}
};

class NoList : public Focusable<ListBox> {
  public:
    using Focusable::Focusable;
    void append(const std::string &bytes) override { entries.push_back(bytes); }
    int count() const override { return static_cast<int>(entries.size()); }
    std::string entry(int index) const override { return entries.at(static_cast<std::size_t>(index)); }

  private:
    std::vector<std::string> entries;
};

class NoHotArea : public HotArea {
  public:
    void onClick(Handler) override {}
    void onPointerMove(Handler) override {}
};

class NoPictureBox : public Focusable<PictureBox> {
  public:
    using Focusable::Focusable;
    // No back image: a copy into it does nothing.
    platform::HDC deviceContext() override { return nullptr; }
    void repaint() override {}
    void setGeometry(const Rect &) override {}
    void raise() override {}
    HotArea &addHotArea(const Rect &) override { return hotAreas.emplace_back(); }
    void onPress(std::function<void(int)>) override {}
    void onPointerMove(Handler) override {}

  private:
    std::deque<NoHotArea> hotAreas;
};

class NoWindow : public Window {
  public:
    Button &addButton(const std::string &, const std::string &, const Rect &) override
    {
        return own<NoButton>(focus);
    }
    TextField &addTextField(const std::string &, std::string &, const Rect &) override
    {
        return own<NoTextField>(focus);
    }
    ListBox &addList(const std::string &, const Rect &) override { return own<NoList>(focus); }
    PictureBox &addPicture(const std::string &, Artwork, int, int) override
    {
        return own<NoPictureBox>(focus);
    }
    PictureBox &addPictureBox(const std::string &, const Rect &, bool) override
    {
        return own<NoPictureBox>(focus);
    }
    Timer &addTimer(int intervalMs, Handler onTick) override
    {
        return own<headless::ScheduledTimer>(intervalMs, std::move(onTick));
    }
    platform::HDC loadPicture(Artwork) override { return nullptr; }

    // The one window of the run: no system knows it, so any id will do.
    platform::HWND handle() override { return 1; }
    Size outerSize() const override { return size; }
    Size clientSize() const override { return size; }
    void setOuterSize(const Size &outer) override { size = outer; }
    void show() override {}
    void minimize() override {}
    void activate() override {}
    void setPointer(Pointer) override {}
    void onUnload(Handler handler) override { unloaded = std::move(handler); }
    void unload() override
    {
        if (Handler handler = std::exchange(unloaded, nullptr))
            guarded(handler);
    }

  private:
    template <typename Made, typename... Args> Made &own(Args &&...args)
    {
        auto made = std::make_unique<Made>(std::forward<Args>(args)...);
        Made &that = *made;
        parts.push_back(std::move(made));
        return that;
    }

    Focus focus;
    Size size;
    Handler unloaded;
    std::vector<std::shared_ptr<void>> parts;
};

} // namespace

std::unique_ptr<Window> createWindow(const std::string &, Artwork, int, int)
{
    return std::make_unique<NoWindow>();
}

} // namespace toolkit
