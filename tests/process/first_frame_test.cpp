// The window's first painted frame on a private X server is whole: from the
// moment the window is mapped, the screen where it lies is read again and
// again, and until it shows the strip over frame 0 it shows only what lay
// there before or an even colour, never a window drawn in part, such as the
// panel beneath a blank title strip; at two device pixels to a pixel too,
// as far as the test's screen holds the window. Skipped where Xvfb is not installed
// (failed under CI).
#include "support/needed_tool.h"
#include "support/window_picture.h"
#include "support/x_server.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

using namespace std::chrono_literals;

namespace {

// Where the window lies at `factor` device pixels to a pixel, as much of it
// as the screen holds.
struct Place {
    int x, y, width, height;
};
Place onScreen(int factor, int screenWidth, int screenHeight)
{
    const int x = 277 * factor, y = 203 * factor;
    return {x, y, std::min(162 * factor, screenWidth - x), std::min(191 * factor, screenHeight - y)};
}

struct Connection {
    explicit Connection(const std::string &display) : c(xcb_connect(display.c_str(), nullptr)) {}
    ~Connection() { xcb_disconnect(c); }
    bool ok() const { return xcb_connection_has_error(c) == 0; }
    const xcb_screen_t &screen() const { return *xcb_setup_roots_iterator(xcb_get_setup(c)).data; }
    xcb_window_t root() const { return screen().root; }
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
    // The next event, once it has come before `deadline`.
    Event nextEvent(std::chrono::steady_clock::time_point deadline) const
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(c))
                return {event, std::free};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
                return {nullptr, std::free};
        }
    }
    xcb_connection_t *c;
};

// The screen's pixels at `place`.
QImage screenAt(const Connection &x, const Place &place)
{
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(x.c, XCB_IMAGE_FORMAT_Z_PIXMAP, x.root(), static_cast<int16_t>(place.x),
                      static_cast<int16_t>(place.y), static_cast<uint16_t>(place.width),
                      static_cast<uint16_t>(place.height), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x.c, cookie, nullptr), std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) != place.width * place.height * 4)
        return {};
    // A 24-bit screen gives 32-bit pixels in the order Qt's RGB32 has them.
    return QImage(xcb_get_image_data(reply.get()), place.width, place.height, place.width * 4,
                  QImage::Format_RGB32)
        .copy()
        .convertToFormat(QImage::Format_RGB32);
}

bool even(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

TEST(FirstFrame, IsWholeTheFirstTimeItIsOnTheScreen)
{
    QUENBY_NEED_TOOLS({"Xvfb", "xvfb"}, {"xrdb", "x11-xserver-utils"});
    // A few starts at each scale: a frame drawn in part may come on some starts only.
    for (const int factor : {1, 2})
        for (int start = 1; start <= 3; ++start) {
            SCOPED_TRACE(std::to_string(factor) + "x, start " + std::to_string(start));
            const XServer server;
            ASSERT_TRUE(server.started()) << "Xvfb did not start";
            ASSERT_TRUE(server.setDesktopDpi(96 * factor));
            const Connection x(server.display());
            ASSERT_TRUE(x.ok());
            const Place place = onScreen(factor, x.screen().width_in_pixels, x.screen().height_in_pixels);
            const QImage expected = idleWindowPicture(factor).copy(0, 0, place.width, place.height);
            const QImage before = screenAt(x, place);
            ASSERT_FALSE(before.isNull());
            const uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_change_window_attributes(x.c, x.root(), XCB_CW_EVENT_MASK, &watch);
            xcb_flush(x.c);

            Child program({QUENBY_BINARY}, server.environment());
            // The window is mapped...
            const auto deadline = std::chrono::steady_clock::now() + 15s;
            bool mapped = false;
            while (!mapped && std::chrono::steady_clock::now() < deadline) {
                const auto event = x.nextEvent(deadline);
                mapped = event && (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            }
            ASSERT_TRUE(mapped) << "the window was never mapped";
            // ...and from then on every look at the screen finds it unpainted or whole.
            int looks = 0;
            QImage shown;
            while (std::chrono::steady_clock::now() < deadline) {
                shown = screenAt(x, place);
                ++looks;
                if (shown == expected)
                    break;
                ASSERT_TRUE(shown == before || even(shown))
                    << "look " << looks
                    << " found the window drawn in part: " << differingPixels(shown, expected)
                    << " pixels differ from the strip over frame 0";
            }
            EXPECT_EQ(differingPixels(shown, expected), 0) << "the window was never painted whole";
            program.stop(5s);
        }
}
