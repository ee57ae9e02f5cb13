// Drawing on the screen surface inside a clipping rectangle: what every painter of the window
// system draws through, so no window spills over the cells it owns.
#ifndef PLATFORM_USER_PAINT_CANVAS_H
#define PLATFORM_USER_PAINT_CANVAS_H

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "display/surface.h"
#include "user/geometry.h"

namespace platform::user {

struct Canvas {
  display::Surface& surface;
  RECT clip;

  Canvas Clipped(const RECT& r) const { return Canvas{surface, Intersect(clip, r)}; }
  void Put(int x, int y, uint16_t ch, uint32_t fg, uint32_t bg, uint8_t attr = 0) const {
    if (!Contains(clip, x, y) || !surface.Contains(x, y)) return;
    surface.At(x, y) = display::Cell{ch, attr, fg, bg};
  }
  void Fill(const RECT& r, uint32_t fg, uint32_t bg) const {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) Put(x, y, ' ', fg, bg);
  }
  // Text in the 8-bit set; returns the column after it. underlineAt: index of a mnemonic.
  int Text(int x, int y, std::string_view text, uint32_t fg, uint32_t bg, uint8_t attr = 0,
           int underlineAt = -1) const {
    for (size_t i = 0; i < text.size(); ++i, ++x)
      Put(x, y, static_cast<unsigned char>(text[i]), fg, bg,
          static_cast<int>(i) == underlineAt ? static_cast<uint8_t>(attr | display::kUnderline)
                                             : attr);
    return x;
  }
};

}  // namespace platform::user

#endif
