#include "app/crank_animation.h"

#include "convert/failure.h"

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

} // namespace

CrankAnimation::CrankAnimation(toolkit::PictureBox &panel, platform::HDC frameStrip, std::int16_t &Count1,
                               const std::int16_t &sw, std::function<void()> automaticExit)
    : panel(panel), frameStrip(frameStrip), Count1(Count1), sw(sw), automaticExit(std::move(automaticExit))
{}

void CrankAnimation::ani(std::int16_t X)
{
    // A failed copy leaves the panel as it was; there is nothing else to do about it.
    platform::BitBlt(panel.deviceContext(), 0, 0, PANEL_WIDTH, PANEL_HEIGHT, frameStrip, PANEL_WIDTH * X, 0,
                     platform::ROP_SOURCE_COPY);
    panel.repaint();
}

void CrankAnimation::tick()
{
    const Step &step = kSteps.at(static_cast<std::size_t>(aniStep));
    ani(step.frame);
    aniStep = step.next;
    if (step.endsCycle)
        countCycle();
    // Exact equality: once the count has passed 7 without a page, this never fires.
    if (sw == 1 && Count1 == CYCLES_BEFORE_EXIT)
        automaticExit();
}

void CrankAnimation::countCycle()
{
    if (Count1 == std::numeric_limits<std::int16_t>::max())
        throw quenby::Failure(quenby::FailureKind::counterOverflow,
                              {.text = "Count1", .limit = std::numeric_limits<std::int16_t>::max()});
    ++Count1;
}
