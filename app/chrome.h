// The window's chrome: the title strip Picture4 with its close and minimize hot
// areas, the panel Picture1 with the exit hot area over the word STOP, the
// drag by the title strip, the pointer shapes and the sizing rule.
#pragma once

#include "app/window_layout.h"
#include "toolkit/toolkit.h"

#include <functional>

struct Chrome {
    toolkit::PictureBox *Picture4 = nullptr; // the title strip
    toolkit::PictureBox *Picture1 = nullptr; // the animation panel
    toolkit::HotArea *Image1 = nullptr;      // close: ends the program at once
    toolkit::HotArea *Image2 = nullptr;      // minimize
    toolkit::HotArea *Label1 = nullptr;      // STOP: the exit action
};

// Makes the title strip and the panel on `window`.
Chrome createChrome(toolkit::Window &window);

// Puts the strip and the panel above every other control and gives the hot
// areas, the strip and the panel their handlers. `exitAction` does not return.
void wireChrome(toolkit::Window &window, const Chrome &chrome, std::function<void()> exitAction);

// Places the panel and makes the client area CLIENT_SIZE, whatever frame the
// window has.
void applySizingRule(toolkit::Window &window, const Chrome &chrome);
