#include "app/title_strip.h"

#include "app/toolkit.h"
#include "assets/artwork.h"
#include "platform/platform.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Each encloses its box in the picture (close at 9, 4 and minimize at 142, 4,
// both 11 x 11) with a margin of two to three pixels.
constexpr QRect kCloseArea{6, 2, 17, 14};
constexpr QRect kMinimizeArea{140, 3, 15, 13};

} // namespace

TitleStrip::TitleStrip(QWidget *parent)
    : QWidget(parent), picture(QPixmap::fromImage(assets::picture(assets::kTitleStrip)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture.size());
    Image1 = new HotArea(kCloseArea, this);
    Image2 = new HotArea(kMinimizeArea, this);
}

void TitleStrip::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, picture);
}

void TitleStrip::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    toolkit::guarded([this] {
        platform::ReleaseCapture();
        const std::int32_t noPoint = 0;
        platform::SendMessageA(platform::hwndOf(window()), platform::WM_NCLBUTTONDOWN, platform::HTCAPTION,
                               &noPoint);
    });
}
