// Drawing on the screen surface inside a clipping rectangle: what every painter of the window
// system draws through, so no window spills over the cells it owns.
#ifndef PLATFORM_USER_PAINT_CANVAS_H
#define PLATFORM_USER_PAINT_CANVAS_H

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "display/surface.h"
#include "user/geometry.h"

namespace platform::user::paint {

struct Canvas {
  display::Surface& surface;
  RECT clip;

  Canvas Clipped(const RECT& r) const { return Canvas{surface, Intersect(clip, r)}; }
  // The cells of r this canvas may touch. Painters loop over these alone, so drawing costs what
  // the screen shows, never what a window's rectangle would hold.
  RECT Visible(const RECT& r) const {
    return Intersect(Intersect(clip, r), RECT{0, 0, surface.Columns(), surface.Rows()});
  }
  void Put(int x, int y, uint16_t ch, uint32_t fg, uint32_t bg, uint8_t attr = 0) const {
    if (!Contains(clip, x, y) || !surface.Contains(x, y)) return;
    surface.At(x, y) = display::Cell{ch, attr, fg, bg};
  }
  void Fill(const RECT& r, uint32_t fg, uint32_t bg) const {
    const RECT cells = Visible(r);
    if (cells.right <= cells.left || cells.bottom <= cells.top) return;
    // The first row cell by cell, the others copied from it: composing the screen fills most
    // of it on every frame.
    const std::size_t width = static_cast<std::size_t>(cells.right - cells.left);
    display::Cell* first = &surface.At(cells.left, cells.top);
    std::fill_n(first, width, display::Cell{' ', 0, fg, bg});
    for (int y = cells.top + 1; y < cells.bottom; ++y)
      std::memcpy(&surface.At(cells.left, y), first, width * sizeof(display::Cell));
  }
  // One character along a row from left to right (exclusive), or down a column from top to
  // bottom (exclusive): clipped once, not cell by cell.
  void Row(int left, int right, int y, uint16_t ch, uint32_t fg, uint32_t bg) const {
    const RECT cells = Visible(RECT{left, y, right, y + 1});
    for (int x = cells.left; x < cells.right && cells.top < cells.bottom; ++x)
      surface.At(x, y) = display::Cell{ch, 0, fg, bg};
  }
  void Column(int x, int top, int bottom, uint16_t ch, uint32_t fg, uint32_t bg) const {
    const RECT cells = Visible(RECT{x, top, x + 1, bottom});
    for (int y = cells.top; y < cells.bottom && cells.left < cells.right; ++y)
      surface.At(x, y) = display::Cell{ch, 0, fg, bg};
  }
  // Text in the 8-bit set; returns the column after it. underlineAt: index of a mnemonic.
  int Text(int x, int y, std::string_view text, uint32_t fg, uint32_t bg, uint8_t attr = 0,
           int underlineAt = -1) const {
    const int end = x + static_cast<int>(text.size());
    const RECT cells = Visible(RECT{x, y, end, y + 1});
    for (int column = cells.left; column < cells.right; ++column) {
      const int i = column - x;
      Put(column, y, static_cast<unsigned char>(text[static_cast<size_t>(i)]), fg, bg,
          i == underlineAt ? static_cast<uint8_t>(attr | display::kUnderline) : attr);
    }
    return end;
  }
};

}  // namespace platform::user::paint

#endif
