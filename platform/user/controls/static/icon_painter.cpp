#include "user/controls/static/icon_painter.h"

#include <algorithm>

#include "res/resource_types.h"

namespace platform::user::controls {
namespace {

struct Ink {
  unsigned r = 0, g = 0, b = 0, count = 0, total = 0;
  void Add(uint32_t color) {
    r += (color >> 16) & 0xFF;
    g += (color >> 8) & 0xFF;
    b += color & 0xFF;
    ++count;
  }
  uint32_t Color() const {
    return count ? ((r / count) << 16) | ((g / count) << 8) | (b / count) : 0;
  }
};

// The pixels of the image inside [x0, x1) x [y0, y1) that stand out from the background.
Ink InkIn(const res::IconImage& image, int x0, int y0, int x1, int y1, uint32_t back) {
  Ink ink;
  for (int y = y0; y < std::max(y1, y0 + 1) && y < image.height; ++y)
    for (int x = x0; x < std::max(x1, x0 + 1) && x < image.width; ++x) {
      size_t at = static_cast<size_t>(y) * image.width + x;
      ++ink.total;
      if (at < image.transparent.size() && image.transparent[at]) continue;
      uint8_t index = at < image.pixels.size() ? image.pixels[at] : 0;
      uint32_t color = index < image.palette.size() ? image.palette[index] : 0;
      if (color != back) ink.Add(color);
    }
  return ink;
}

}  // namespace

// Line art of two colours keeps its strokes as braille dots, two by four to a cell; a picture of
// more colours is drawn in half blocks, the upper half as the foreground and the lower as the
// background.
void DrawIcon(const paint::Canvas& canvas, const RECT& r, const res::IconImage& image, uint32_t fg,
              uint32_t back) {
  int columns = r.right - r.left, rows = r.bottom - r.top;
  if (columns <= 0 || rows <= 0 || image.width <= 0 || image.height <= 0) return;
  bool lineArt = image.palette.size() <= 2;
  int dotsAcross = columns * (lineArt ? 2 : 1), dotsDown = rows * (lineArt ? 4 : 2);
  auto inkAt = [&](int dx, int dy) {
    return InkIn(image, dx * image.width / dotsAcross, dy * image.height / dotsDown,
                 (dx + 1) * image.width / dotsAcross, (dy + 1) * image.height / dotsDown, back);
  };
  static constexpr int kDotBit[2][4] = {{0, 1, 2, 6}, {3, 4, 5, 7}};
  const RECT shown = canvas.Visible(r);
  for (int y = shown.top; y < shown.bottom; ++y)
    for (int x = shown.left; x < shown.right; ++x) {
      int cx = x - r.left, cy = y - r.top;
      if (lineArt) {
        int mask = 0;
        Ink all;
        for (int i = 0; i < 2; ++i)
          for (int j = 0; j < 4; ++j) {
            Ink ink = inkAt(cx * 2 + i, cy * 4 + j);
            if (ink.count) {
              mask |= 1 << kDotBit[i][j];
              all.Add(ink.Color());
            }
          }
        if (mask)
          canvas.Put(x, y, static_cast<uint16_t>(display::kBraille + mask),
                     all.count ? all.Color() : fg, back);
        else
          canvas.Put(x, y, ' ', fg, back);
        continue;
      }
      Ink upper = inkAt(cx, cy * 2), lower = inkAt(cx, cy * 2 + 1);
      // A half counts as painted when a quarter of it is.
      bool up = upper.count * 4 >= upper.total && upper.count,
           down = lower.count * 4 >= lower.total && lower.count;
      if (!up && !down)
        canvas.Put(x, y, ' ', fg, back);
      else
        canvas.Put(x, y, display::kBlockUpper, up ? upper.Color() : back,
                   down ? lower.Color() : back);
    }
}

}  // namespace platform::user::controls

namespace platform::user::controls {

// The era's four message-box icons as a framed letter each, in the colour a person knows them by:
// the stop sign doubly framed.
void DrawSystemIcon(const paint::Canvas& canvas, const RECT& r, uint16_t number, uint32_t back) {
  struct Look {
    uint16_t number;
    char letter;
    uint32_t color;
  };
  static constexpr Look kLooks[] = {{IDI_HAND_ID, 'X', 0xC00000},
                                    {IDI_QUESTION_ID, '?', 0x0000C0},
                                    {IDI_EXCLAMATION_ID, '!', 0x808000},
                                    {IDI_ASTERISK_ID, 'i', 0x0000C0}};
  const Look* look = nullptr;
  for (const Look& l : kLooks)
    if (l.number == number) look = &l;
  if (!look) return;
  const bool stop = number == IDI_HAND_ID;
  const int x = r.left, y = r.top;
  const uint16_t horizontal = stop ? display::kDoubleHorizontal : display::kBoxHorizontal;
  const uint16_t vertical = stop ? display::kDoubleVertical : display::kBoxVertical;
  const uint32_t fg = look->color;
  canvas.Put(x, y, stop ? display::kDoubleTopLeft : display::kBoxTopLeft, fg, back);
  canvas.Row(x + 1, x + 4, y, horizontal, fg, back);
  canvas.Put(x + 4, y, stop ? display::kDoubleTopRight : display::kBoxTopRight, fg, back);
  canvas.Put(x, y + 1, vertical, fg, back);
  canvas.Put(x + 2, y + 1, static_cast<unsigned char>(look->letter), fg, back, display::kBold);
  canvas.Put(x + 4, y + 1, vertical, fg, back);
  canvas.Put(x, y + 2, stop ? display::kDoubleBottomLeft : display::kBoxBottomLeft, fg, back);
  canvas.Row(x + 1, x + 4, y + 2, horizontal, fg, back);
  canvas.Put(x + 4, y + 2, stop ? display::kDoubleBottomRight : display::kBoxBottomRight, fg, back);
}

}  // namespace platform::user::controls
