#include "toolkit/win32/picture.h"

#include "toolkit/win32/artwork_ids.h"

#include <utility>

namespace toolkit::win32 {
namespace {

int resourceOf(Artwork artwork)
{
    switch (artwork) {
    case Artwork::TitleStrip:
        return QUENBY_BITMAP_TITLE_STRIP;
    case Artwork::FrameStrip:
        return QUENBY_BITMAP_FRAME_STRIP;
    case Artwork::Icon:
        break;
    }
    return QUENBY_ICON;
}

// A 32-bit top-down DIB section, for the pictures the program paints on.
HBITMAP createPixels(HDC dc, Size size)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    // A negative height is how a DIB header asks for its first row to be the top one.
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

} // namespace

Picture::Picture(Size size) : extent(size)
{
    memory = CreateCompatibleDC(nullptr);
    bitmap = createPixels(memory, size);
    // The displaced object is kept because the destructor must select it back: a bitmap cannot be
    // deleted while a device context still holds it.
    previous = SelectObject(memory, bitmap);
    PatBlt(memory, 0, 0, size.width, size.height, WHITENESS);
}

Picture::~Picture()
{
    if (!memory)
        return;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// The source gives up its handles but keeps its extent, so its size() does not tell whether it
// still has pixels.
Picture::Picture(Picture &&other) noexcept
    : memory(std::exchange(other.memory, nullptr)), bitmap(std::exchange(other.bitmap, nullptr)),
      previous(std::exchange(other.previous, nullptr)), extent(other.extent)
{}

Picture &Picture::operator=(Picture &&other) noexcept
{
    // What this held goes with `other`, which releases it.
    std::swap(memory, other.memory);
    std::swap(bitmap, other.bitmap);
    std::swap(previous, other.previous);
    std::swap(extent, other.extent);
    return *this;
}

Picture Picture::of(Artwork artwork)
{
    // A program without its pictures still runs, without them.
    HANDLE stored = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceOf(artwork)), IMAGE_BITMAP,
                               0, 0, LR_CREATEDIBSECTION);
    if (!stored)
        return Picture(Size{});
    // The artwork is kept as it is stored, in its own colours: the frame strip
    // in 256 of them is a quarter of a 32-bit copy, and a copy from it onto
    // the panel takes each colour from its table exactly.
    BITMAP stats{};
    GetObjectW(stored, sizeof stats, &stats);
    Picture picture;
    picture.extent = Size{stats.bmWidth, stats.bmHeight < 0 ? -stats.bmHeight : stats.bmHeight};
    picture.memory = CreateCompatibleDC(nullptr);
    picture.bitmap = static_cast<HBITMAP>(stored);
    picture.previous = SelectObject(picture.memory, stored);
    return picture;
}

HICON loadIcon(Artwork artwork, bool small)
{
    // One width metric serves both sides, as the icon is square. Loaded without LR_SHARED, the
    // icon belongs to the caller.
    const int side = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceOf(artwork)),
                                         IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
}

} // namespace toolkit::win32
