/*
 * Paints a static control and answers its messages. The low four bits of the style choose between
 * an icon, wrapped text set left, centred or right, and a bare background. StaticWindowProc keeps
 * the window's icon in step with its text, and DrawStatic reads text, style and icon back from the
 * window, so painting keeps no state of its own.
 */
#include <algorithm>

#include "gdi/gdi_internal.h"
#include "internal.h"
#include "kernel/icon.h"
#include "renderer.h"
#include "state.h"
#include "text_util.h"

namespace platform::user {
namespace {

// The mean colour of the image's pixels from x0, y0 up to but not including x1, y1, or back when
// fewer than half of them are opaque: 2 of 4 still give a colour, 1 of 4 gives back. An empty box
// is widened to one pixel, as happens when the image is smaller than the cells it fills.
uint32_t Average(const res::IconImage& image, int x0, int y0, int x1, int y1, uint32_t back) {
  unsigned r = 0, g = 0, b = 0, opaque = 0, total = 0;
  for (int y = y0; y < std::max(y1, y0 + 1); ++y)
    for (int x = x0; x < std::max(x1, x0 + 1); ++x) {
      if (x >= image.width || y >= image.height) continue;
      size_t at = static_cast<size_t>(y) * image.width + x;
      ++total;
      if (at < image.transparent.size() && image.transparent[at]) continue;
      uint8_t index = at < image.pixels.size() ? image.pixels[at] : 0;
      uint32_t color = index < image.palette.size() ? image.palette[index] : 0;
      r += (color >> 16) & 0xFF;
      g += (color >> 8) & 0xFF;
      b += color & 0xFF;
      ++opaque;
    }
  // The test for zero also guards the divisions below when no pixel was counted at all.
  if (opaque == 0 || opaque * 2 < total) return back;
  return ((r / opaque) << 16) | ((g / opaque) << 8) | (b / opaque);
}

// The image scaled into the control's cells, two pixel rows to a cell: the upper half block
// takes the upper colour as its foreground and the lower as its background.
void DrawIcon(const Canvas& canvas, const RECT& r, const res::IconImage& image, uint32_t back) {
  int columns = r.right - r.left, rows = r.bottom - r.top;
  if (columns <= 0 || rows <= 0 || image.width <= 0 || image.height <= 0) return;
  int pixelRows = rows * 2;
  for (int cy = 0; cy < rows; ++cy)
    for (int cx = 0; cx < columns; ++cx) {
      // Multiplied before divided, so a cell ends where the next begins and no pixel column is
      // lost: 32 pixels over 5 columns split at 0, 6, 12, 19, 25 and 32.
      int x0 = cx * image.width / columns, x1 = (cx + 1) * image.width / columns;
      int top0 = (cy * 2) * image.height / pixelRows,
          top1 = (cy * 2 + 1) * image.height / pixelRows;
      int bottom1 = (cy * 2 + 2) * image.height / pixelRows;
      uint32_t upper = Average(image, x0, top0, x1, top1, back);
      uint32_t lower = Average(image, x0, top1, x1, bottom1, back);
      if (upper == back && lower == back)
        canvas.Put(r.left + cx, r.top + cy, ' ', upper, back);
      else
        canvas.Put(r.left + cx, r.top + cy, display::kBlockUpper, upper, lower);
    }
}

}  // namespace

void DrawStatic(const Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  canvas.Fill(r, fg, bg);
  DWORD type = window.style & 0x0F;
  if (type == SS_ICON) {
    if (const res::IconImage* image = kernel::GetIconImage(window.icon))
      DrawIcon(canvas, r, *image, bg);
    return;
  }
  if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) return;
  std::string text = (window.style & SS_NOPREFIX) ? window.text : StripMnemonic(window.text).text;
  int width = r.right - r.left, height = r.bottom - r.top;
  std::vector<std::string> lines = WrapWords(text, width);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < height; ++i) {
    int length = static_cast<int>(lines[i].size());
    int x = r.left;
    // WrapWords gives no line longer than width, so neither offset is negative; 7 characters
    // centred in 10 cells start 1 cell in.
    if (type == SS_CENTER) x += (width - length) / 2;
    if (type == SS_RIGHT) x += width - length;
    canvas.Text(x, r.top + i, lines[i], fg, bg);
  }
}

LRESULT CALLBACK StaticWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE:
      if ((w->style & 0x0F) == SS_ICON) w->icon = LoadIcon(nullptr, w->text.c_str());
      return 0;
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      // The icon is looked up by the new text, so this must follow SetTextOf.
      if ((w->style & 0x0F) == SS_ICON) w->icon = LoadIcon(nullptr, w->text.c_str());
      // Shown at once: a program may change the text while no message loop runs.
      if (ReallyVisible(*w)) Present();
      return 1;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user
