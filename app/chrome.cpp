#include "app/chrome.h"

#include "platform/platform.h"
#include "toolkit/failure_boundary.h"

namespace {

// Each encloses its box in the picture (close at 9, 4 and minimize at 142, 4,
// both 11 x 11) with a margin of two to three pixels.
constexpr toolkit::Rect kCloseArea{6, 2, 17, 14};
constexpr toolkit::Rect kMinimizeArea{140, 3, 15, 13};
// Over the word STOP that every frame paints on the front of the box.
constexpr toolkit::Rect kExitArea{29, 110, 50, 34};

} // namespace

const ChromeSpoken &chromeSpoken()
{
    // STOP keeps the word the picture shows, so that a person who sees it and
    // one who hears it name the same button.
    static const ChromeSpoken spoken{
        {"閉じる", "プログラムをすぐに終了します"},
        {"最小化", "ウィンドウを最小化します"},
        {"STOP", "プログラムを終了します"},
        "ここにファイルをドロップしてね",
        {46, 1, 110, 35},
    };
    return spoken;
}

Chrome createChrome(toolkit::Window &window)
{
    Chrome chrome;
    chrome.Picture4 = &window.addPicture("Picture4", toolkit::Artwork::TitleStrip, 0, 0);
    chrome.Picture1 = &window.addPictureBox("Picture1", PANEL_PLACE, toolkit::PictureFocus::None);
    chrome.Image1 = &chrome.Picture4->addHotArea(kCloseArea);
    chrome.Image2 = &chrome.Picture4->addHotArea(kMinimizeArea);
    chrome.Label1 = &chrome.Picture1->addHotArea(kExitArea);
    const ChromeSpoken &spoken = chromeSpoken();
    chrome.Image1->exposeAsButton(spoken.close);
    chrome.Image2->exposeAsButton(spoken.minimize);
    chrome.Label1->exposeAsButton(spoken.stop);
    chrome.Picture1->addReadableText(spoken.dropPromptPlace, spoken.dropPrompt);
    return chrome;
}

void wireChrome(toolkit::Window &window, const Chrome &chrome, std::function<void()> exitAction)
{
    // The storage controls under the panel must never get the pointer.
    chrome.Picture4->raise();
    chrome.Picture1->raise();
    chrome.Image1->onClick([] { toolkit::endProgram(toolkit::EXIT_OK); });
    chrome.Image2->onClick([&window] { window.minimize(); });
    chrome.Label1->onClick(std::move(exitAction));
    // A left-button press anywhere else on the strip drags the window; the
    // strip sets no pointer shape of its own.
    chrome.Picture4->onPress([&window](int buttons) {
        if (!(buttons & toolkit::LEFT_BUTTON))
            return;
        platform::ReleaseCapture();
        platform::SendMessageA(window.handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    });
    chrome.Label1->onPointerMove([&window] { window.setPointer(toolkit::Pointer::UpArrow); });
    chrome.Picture1->onPointerMove([&window] { window.setPointer(toolkit::Pointer::Arrow); });
}

void applySizingRule(toolkit::Window &window, const Chrome &chrome)
{
    chrome.Picture1->setGeometry(PANEL_PLACE);
    const toolkit::Size outer = window.outerSize();
    const toolkit::Size client = window.clientSize();
    window.setOuterSize(
        {CLIENT_SIZE.width + outer.width - client.width, CLIENT_SIZE.height + outer.height - client.height});
}
