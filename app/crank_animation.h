// The crank on the panel: the frame strip Picture2, loaded once with the
// window, the frame painter ani(X), and the Timer2 step machine that turns the
// crank through frames 4, 1, 2, 3, counts the cycles in Count1 and ends the
// program once a page has been written and the seventh cycle is complete.
// It keeps no timer of its own: the window's Timer2 calls tick().
#pragma once

#include "app/panel.h"

#include <QImage>
#include <cstdint>
#include <functional>

class CrankAnimation {
  public:
    static constexpr int kFrameCount = 5;
    // The cycle count at which, with a page written, the program ends.
    static constexpr std::int16_t kCyclesBeforeExit = 7;

    // `Count1` and `sw` are the window's; `automaticExit` plays the end sound
    // and ends the program, and is not expected to return.
    CrankAnimation(Panel &panel, std::int16_t &Count1, const std::int16_t &sw,
                   std::function<void()> automaticExit);

    // Paints frame X (0 to 4) into the panel's back image and shows it.
    void ani(std::int16_t X);

    // One Timer2 tick: one step of the cycle, then the exit test. A tick that
    // comes while another is still running is dropped.
    void tick();

    std::int16_t step() const { return aniStep; }
    const QImage &frameStrip() const { return strip; }

  private:
    void countCycle();

    Panel &panel;
    std::int16_t &Count1;
    const std::int16_t &sw;
    std::function<void()> automaticExit;
    QImage strip;
    std::int16_t aniStep = 0;
    bool ticking = false;
};
