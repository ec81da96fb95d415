#include "app/crank_animation.h"

#include "assets/artwork.h"
#include "convert/failure.h"
#include "convert/messages.h"
#include "platform/platform.h"

#include <array>
#include <limits>

namespace {

struct Step {
    std::int16_t frame;
    std::int16_t next;
    bool endsCycle;
};

// Frame 4 starts a cycle and frame 3 ends it; frame 0, the idle picture with
// the lettering, is never shown again once the crank has turned.
constexpr std::array<Step, 4> kSteps{{
    {4, 1, false},
    {1, 2, false},
    {2, 3, false},
    {3, 0, true},
}};

QImage loadStrip()
{
    return assets::picture(assets::kFrameStrip).convertToFormat(Panel::kImageFormat);
}

} // namespace

CrankAnimation::CrankAnimation(Panel &panel, std::int16_t &Count1, const std::int16_t &sw,
                               std::function<void()> automaticExit)
    : panel(panel), Count1(Count1), sw(sw), automaticExit(std::move(automaticExit)), strip(loadStrip())
{}

void CrankAnimation::ani(std::int16_t X)
{
    // A failed copy leaves the panel as it was; there is nothing else to do about it.
    platform::BitBlt(&panel.backImage(), 0, 0, Panel::kWidth, Panel::kHeight, &strip, Panel::kWidth * X, 0,
                     platform::ROP_SOURCE_COPY);
    panel.repaint();
}

void CrankAnimation::tick()
{
    // A failure's message box lets timer ticks run while it is open; they
    // must not enter the tick that is showing it.
    if (ticking)
        return;
    ticking = true;
    struct Done {
        bool &flag;
        ~Done() { flag = false; }
    } done{ticking};

    const Step &step = kSteps.at(static_cast<std::size_t>(aniStep));
    ani(step.frame);
    aniStep = step.next;
    if (step.endsCycle)
        countCycle();
    // Exact equality: once the count has passed 7 without a page, this never fires.
    if (sw == 1 && Count1 == kCyclesBeforeExit)
        automaticExit();
}

void CrankAnimation::countCycle()
{
    if (Count1 == std::numeric_limits<std::int16_t>::max())
        throw quenby::Failure(quenby::msg::counterOverflow("Count1"));
    ++Count1;
}
