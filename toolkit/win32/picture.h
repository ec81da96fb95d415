// A picture held off screen: a memory device context with a DIB section
// selected into it, so that BitBlt can copy from it or into it and its
// pixels stay while nothing shows them.
#pragma once

#include "toolkit/toolkit.h"

namespace toolkit::win32 {

class Picture {
  public:
    Picture() = default;
    // White, `size` large.
    explicit Picture(Size size);
    ~Picture();
    Picture(Picture &&other) noexcept;
    Picture &operator=(Picture &&other) noexcept;

    // The program's artwork, from the program's resources.
    static Picture of(Artwork artwork);

    HDC dc() const { return memory; }
    Size size() const { return extent; }

  private:
    HDC memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    Size extent;
};

// The window's icon at the system's large and small sizes; null where the
// program carries none.
HICON loadIcon(Artwork artwork, bool small);

} // namespace toolkit::win32
