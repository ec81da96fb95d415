// The crank on the panel: the frame strip Picture2, loaded once with the
// window, the frame painter ani(X), and the Timer2 step machine that turns the
// crank through frames 4, 1, 2, 3, counts the cycles in Count1 and ends the
// program once a page has been written and the seventh cycle is complete.
// It keeps no timer of its own: the window's Timer2 calls tick().
#pragma once

#include "app/window_layout.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

#include <cstdint>
#include <functional>

class CrankAnimation {
  public:
    // The panel, and each frame of the strip, side by side in it.
    static constexpr int PANEL_WIDTH = PANEL_PLACE.width;
    static constexpr int PANEL_HEIGHT = PANEL_PLACE.height;
    static constexpr int FRAME_COUNT = 5;
    // The cycle count at which, with a page written, the program ends.
    static constexpr std::int16_t CYCLES_BEFORE_EXIT = 7;

    // `Count1` and `sw` are the window's; `automaticExit` plays the end sound
    // and ends the program, and is not expected to return.
    CrankAnimation(toolkit::PictureBox &panel, platform::HDC frameStrip, std::int16_t &Count1,
                   const std::int16_t &sw, std::function<void()> automaticExit);

    // Paints frame X (0 to 4) into the panel's back image and shows it.
    void ani(std::int16_t X);

    // One Timer2 tick: one step of the cycle, then the exit test.
    void tick();

    std::int16_t step() const { return aniStep; }

  private:
    void countCycle();

    toolkit::PictureBox &panel;
    platform::HDC frameStrip;
    std::int16_t &Count1;
    const std::int16_t &sw;
    std::function<void()> automaticExit;
    std::int16_t aniStep = 0;
};
