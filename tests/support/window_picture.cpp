/*
 * Makes the two pictures a window test compares, one cut from a screenshot and one built from the
 * artwork, and counts the pixels they differ in. Both are RGB32 and scaled by the same factor.
 */
#include "support/window_picture.h"

namespace {

constexpr int width = 162, height = 191, stripHeight = 18;

} // namespace

QImage windowPicture(const XServer &server, ScreenPoint at, int factor)
{
    const auto png = server.run({"import", "-window", "root", "png:-"});
    if (!png)
        return {};
    const QImage screen = QImage::fromData(reinterpret_cast<const uchar *>(png->data()), int(png->size()));
    return screen.copy(at.x, at.y, width * factor, height * factor).convertToFormat(QImage::Format_RGB32);
}

QImage idleWindowPicture(int factor)
{
    QImage window(width, height, QImage::Format_RGB32);
    const QImage strip = QImage(QUENBY_ASSETS_DIR "/title.png").convertToFormat(QImage::Format_RGB32);
    const QImage frames = QImage(QUENBY_ASSETS_DIR "/frames.png").convertToFormat(QImage::Format_RGB32);
    // Rows 0 to 17 come from the strip; row 18 takes row 0 of the frames picture.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            window.setPixel(x, y, y < stripHeight ? strip.pixel(x, y) : frames.pixel(x, y - stripHeight));
    // The fast transformation repeats pixels unblended, so colours stay exact.
    return window.scaled(width * factor, height * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int differingPixels(const QImage &a, const QImage &b)
{
    // Two null pictures have equal sizes and would otherwise count as identical.
    if (a.size() != b.size() || a.isNull())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}
