// The window on a monitor of another DPI: a whole scale, the window and its
// children at that scale, the pixel art in whole blocks, the hot areas where
// the art shows them, and the window following the system's DPI change.
#include "toolkit/win32/dpi.h"
#include "win32_support.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kDpiChanged = 0x02E0;
constexpr UINT kGetDpiScaledSize = 0x02E4;

TEST(DpiTest, TheScaleIsTheNearestWholeFactorAHalfRoundedUp)
{
    const struct {
        UINT dpi;
        int scale;
    } cases[] = {{0, 1},   {72, 1},  {96, 1},  {120, 1}, {143, 1}, {144, 2},
                 {168, 2}, {192, 2}, {239, 2}, {240, 3}, {288, 3}, {384, 4}};
    for (const auto &c : cases)
        EXPECT_EQ(toolkit::win32::wholeScaleFor(c.dpi), c.scale) << c.dpi;
}

void changeDpi(HWND hwnd, UINT dpi, RECT suggested)
{
    SendMessageW(hwnd, kDpiChanged, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    win32_test::settle(hwnd);
}

RECT placeOf(HWND child, HWND parent)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

TEST(DpiTest, AtTwiceTheDpiEverythingIsTwiceAsLargeInWholeBlocksAndFollowsTheChange)
{
    auto window = win32_test::programWindow();
    toolkit::PictureBox &strip = window->addPicture("Picture4", toolkit::Artwork::TitleStrip, 0, 0);
    toolkit::PictureBox &panel =
        window->addPictureBox("Picture1", {0, 18, 162, 173}, toolkit::PictureFocus::None);
    toolkit::HotArea &minimize = strip.addHotArea({140, 3, 15, 13});
    int clicks = 0;
    minimize.onClick([&] { ++clicks; });
    for (int y = 0; y < 173; ++y)
        for (int x = 0; x < 162; ++x)
            SetPixel(panel.deviceContext(), x, y, RGB(x, y, (x + y) & 0xFF));
    window->show();
    const HWND hwnd = window->handle();
    const HWND stripBox = GetWindow(hwnd, GW_CHILD);
    const HWND panelBox = GetWindow(stripBox, GW_HWNDNEXT);

    // The system asks for the size at the new DPI first: a whole multiple, also at 150 %.
    SIZE asked{};
    ASSERT_TRUE(SendMessageW(hwnd, kGetDpiScaledSize, 144, reinterpret_cast<LPARAM>(&asked)));
    EXPECT_EQ(asked.cx, 324);
    EXPECT_EQ(asked.cy, 382);

    changeDpi(hwnd, 192, {554, 406, 554 + 324, 406 + 382});
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 554);
    EXPECT_EQ(r.top, 406);
    EXPECT_EQ(r.right - r.left, 324);
    EXPECT_EQ(r.bottom - r.top, 382);
    // The window's logic still sees its logical sizes.
    EXPECT_EQ(window->clientSize().width, 162);
    EXPECT_EQ(window->clientSize().height, 191);
    RECT expected{0, 36, 324, 382};
    RECT placed = placeOf(panelBox, hwnd);
    EXPECT_TRUE(EqualRect(&placed, &expected));

    // Each logical pixel is a 2 x 2 block of its own colour.
    panel.repaint();
    HDC screen = GetDC(panelBox);
    for (POINT p : {POINT{0, 0}, POINT{161, 172}, POINT{80, 40}, POINT{17, 150}})
        for (POINT d : {POINT{0, 0}, POINT{1, 0}, POINT{0, 1}, POINT{1, 1}})
            EXPECT_EQ(GetPixel(screen, 2 * p.x + d.x, 2 * p.y + d.y) & 0xFFFFFF,
                      RGB(p.x, p.y, (p.x + p.y) & 0xFF))
                << p.x << "," << p.y << " +" << d.x << "," << d.y;
    ReleaseDC(panelBox, screen);

    // The minimize box lies where the art shows it, at twice its place.
    for (POINT at : {POINT{2 * 141, 2 * 4}, POINT{2 * 154 + 1, 2 * 15 + 1}}) {
        SendMessageW(stripBox, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        SendMessageW(stripBox, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
    EXPECT_EQ(clicks, 2);
    SendMessageW(stripBox, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2 * 139, 2 * 4));
    SendMessageW(stripBox, WM_LBUTTONUP, 0, MAKELPARAM(2 * 139, 2 * 4));
    EXPECT_EQ(clicks, 2) << "left of the box at the new scale";

    // Back on a monitor of 96 DPI.
    changeDpi(hwnd, 96, {300, 200, 300 + 162, 200 + 191});
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.right - r.left, 162);
    EXPECT_EQ(r.bottom - r.top, 191);
    expected = {0, 18, 162, 191};
    placed = placeOf(panelBox, hwnd);
    EXPECT_TRUE(EqualRect(&placed, &expected));
}

} // namespace
