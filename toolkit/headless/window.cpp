// The window of a run without a person: it shows nothing, and of what the
// logic gives it keeps only what can still happen: its unload and its timers.
#include "toolkit/failure_boundary.h"
#include "toolkit/headless/schedule.h"

#include <deque>
#include <memory>
#include <vector>

namespace toolkit {
namespace {

// Focus changes nothing that a run without a person could see.
template <typename Seam> class Unfocused : public Seam {
  public:
    void setFocus() override {}
};

class NoButton : public Unfocused<Button> {
  public:
    // Nobody can press it.
    void onClick(Handler) override {}
};

class NoTextField : public Unfocused<TextField> {
  public:
    void refresh() override {}
    void onClick(Handler) override {}
};

class NoList : public Unfocused<ListBox> {
  public:
    // Nobody reads it.
    void append(std::string) override {}
    bool keepsEntries() const override { return false; }
};

class NoHotArea : public HotArea {
  public:
    void onClick(Handler) override {}
    void onPointerMove(Handler) override {}
};

class NoPictureBox : public Unfocused<PictureBox> {
  public:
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
        return own<NoButton>();
    }
    TextField &addTextField(const std::string &, FieldBytes &, const Rect &) override
    {
        return own<NoTextField>();
    }
    ListBox &addList(const std::string &, const Rect &) override { return own<NoList>(); }
    PictureBox &addPicture(const std::string &, Artwork, int, int) override { return own<NoPictureBox>(); }
    PictureBox &addPictureBox(const std::string &, const Rect &, PictureFocus) override
    {
        return own<NoPictureBox>();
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
