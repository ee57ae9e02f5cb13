/*
 * Draws what surrounds a client area: the border, the caption with its boxes and title, and the
 * bracketed title that stands for a minimized window. Positions come from the shared layout
 * functions and colours from the system colours, while the canvas does the clipping. Nothing is
 * kept between calls. DrawFrame works in layers, so its order matters: border, caption bar over
 * the top edge, boxes, then title.
 */
#include <algorithm>
#include <string>

#include "gdi/gdi_internal.h"
#include "user/geometry.h"
#include "user/state.h"
#include "user/paint/paint.h"

namespace platform::user::paint {
namespace {

using namespace display;

struct Lines {
  uint16_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
};
constexpr Lines kDouble{kDoubleHorizontal, kDoubleVertical,   kDoubleTopLeft,
                        kDoubleTopRight,   kDoubleBottomLeft, kDoubleBottomRight};
constexpr Lines kSingle{kBoxHorizontal, kBoxVertical,   kBoxTopLeft,
                        kBoxTopRight,   kBoxBottomLeft, kBoxBottomRight};

// Only the left and top of the box are used; the width follows from the characters, so one inside
// takes three cells and two take four. An empty box draws nothing, which spares DrawFrame a test
// for each.
void DrawTitleBox(const Canvas& canvas, const RECT& box, std::initializer_list<uint16_t> inside,
                  uint32_t fg, uint32_t bg) {
  if (IsEmpty(box)) return;
  int x = box.left;
  canvas.Put(x++, box.top, '[', fg, bg);
  for (uint16_t ch : inside) canvas.Put(x++, box.top, ch, fg, bg);
  canvas.Put(x, box.top, ']', fg, bg);
}

}  // namespace

// Right and bottom are exclusive. For a box of 10 by 4 at the origin the corners fall in columns 0
// and 9 and rows 0 and 3, with the lines between them. The inside is left untouched.
void DrawBox(const Canvas& canvas, const RECT& r, uint32_t fg, uint32_t bg, bool doubleLines) {
  const Lines& lines = doubleLines ? kDouble : kSingle;
  canvas.Row(r.left + 1, r.right - 1, r.top, lines.horizontal, fg, bg);
  canvas.Row(r.left + 1, r.right - 1, r.bottom - 1, lines.horizontal, fg, bg);
  canvas.Column(r.left, r.top + 1, r.bottom - 1, lines.vertical, fg, bg);
  canvas.Column(r.right - 1, r.top + 1, r.bottom - 1, lines.vertical, fg, bg);
  canvas.Put(r.left, r.top, lines.topLeft, fg, bg);
  canvas.Put(r.right - 1, r.top, lines.topRight, fg, bg);
  canvas.Put(r.left, r.bottom - 1, lines.bottomLeft, fg, bg);
  canvas.Put(r.right - 1, r.bottom - 1, lines.bottomRight, fg, bg);
}

void DrawFrame(const Canvas& canvas, const Window& window, bool active) {
  FrameLayout layout = LayoutOf(window);
  if (!layout.frame) return;
  RECT r = ScreenRect(window);
  bool thick = window.style & WS_THICKFRAME;
  bool dialogFrame = (window.style & WS_DLGFRAME) || (window.style & DS_MODALFRAME);
  // A thick frame shows activity in its background, with the line colour fixed; other frames show
  // it in the line colour, with the background fixed.
  uint32_t fg = gdi::SysCellColor(active ? COLOR_ACTIVECAPTION : COLOR_WINDOWFRAME);
  if (thick) fg = gdi::SysCellColor(COLOR_WINDOWFRAME);
  uint32_t bg = gdi::SysCellColor(thick ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                        : COLOR_WINDOW);
  DrawBox(canvas, r, fg, bg, thick || dialogFrame);
  if (!layout.caption) return;

  uint32_t captionBg = gdi::SysCellColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  uint32_t captionFg = gdi::SysCellColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT);
  // The bar replaces the top edge just drawn but stops short of both corners.
  RECT bar{r.left + 1, r.top, r.right - 1, r.top + 1};
  canvas.Fill(bar, captionFg, captionBg);
  DrawTitleBox(canvas, SysMenuBoxRect(window), {'-'}, captionFg, captionBg);
  DrawTitleBox(canvas, MinBoxRect(window), {kTriangleDown}, captionFg, captionBg);
  if (window.show == ShowState::kMaximized)
    DrawTitleBox(canvas, MaxBoxRect(window), {kArrowUp, kArrowDown}, captionFg, captionBg);
  else
    DrawTitleBox(canvas, MaxBoxRect(window), {kTriangleUp}, captionFg, captionBg);

  // The title is centred on the bar and kept clear of the boxes.
  int left = layout.sysMenuBox ? SysMenuBoxRect(window).right : bar.left;
  // With both boxes present, the minimize box bounds the title.
  int right = layout.minBox   ? MinBoxRect(window).left
              : layout.maxBox ? MaxBoxRect(window).left
                              : bar.right;
  // One blank cell is kept on each side of the title. The test below also keeps a negative room
  // from becoming a huge length in the cast.
  int room = right - left - 2;
  if (room <= 0 || window.text.empty()) return;
  std::string title = window.text.substr(0, static_cast<size_t>(room));
  int width = bar.right - bar.left;
  int x = bar.left + (width - static_cast<int>(title.size())) / 2;
  // Cutting the title to room keeps the upper bound from falling below the lower, as std::clamp
  // requires. With a bar from 1 to 29, left 4 and right 23, room is 17: a title of 17 would be
  // centred at 6 and is moved to 5, while one of 5 stays at 12.
  x = std::clamp(x, left + 1, right - 1 - static_cast<int>(title.size()));
  canvas.Text(x, bar.top, title, captionFg, captionBg);
}

void DrawMinimized(const Canvas& canvas, const Window& window, bool active) {
  RECT r = ScreenRect(window);
  uint32_t bg = gdi::SysCellColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  uint32_t fg = gdi::SysCellColor(active ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT);
  // Text returns the column after the whole string even where it was clipped, so the pieces stay
  // in line when part of them is off the canvas.
  int x = canvas.Text(r.left, r.top, "[", fg, bg);
  x = canvas.Text(x, r.top, window.text, fg, bg);
  canvas.Text(x, r.top, "]", fg, bg);
}

}  // namespace platform::user::paint
