// The window's chrome: the title strip Picture4 with its close and minimize hot
// areas, the panel Picture1 with the exit hot area over the word STOP, the
// drag by the title strip, the pointer shapes and the sizing rule.
#pragma once

#include "app/window_layout.h"
#include "toolkit/toolkit.h"

#include <functional>
#include <string>

// The window's title: it names the window to the system and to assistive
// technology, and is drawn nowhere.
inline constexpr char WINDOW_TITLE[] = "Quenby V2";

// What assistive technology is told about the visible parts, which are
// pictures: the three hot areas as buttons, and the invitation lettered on
// the idle frame as text, in the words the picture shows.
struct ChromeSpoken {
    toolkit::Spoken close;
    toolkit::Spoken minimize;
    toolkit::Spoken stop;
    std::string dropPrompt;
    toolkit::Rect dropPromptPlace; // on the panel
};
const ChromeSpoken &chromeSpoken();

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
