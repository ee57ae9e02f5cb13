#include <algorithm>

#include "gdi/gdi_internal.h"
#include "kernel/icon.h"
#include "user/state.h"
#include "user/text_util.h"
#include "user/controls/controls.h"
#include "user/paint/paint.h"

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

}  // namespace

void DrawStatic(const paint::Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  canvas.Fill(r, fg, bg);
  DWORD type = window.style & 0x0F;
  if (type == SS_ICON) {
    if (const res::IconImage* image = kernel::GetIconImage(window.icon))
      DrawIcon(canvas, r, *image, fg, bg);
    return;
  }
  if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) return;
  std::string text = (window.style & SS_NOPREFIX) ? window.text : StripMnemonic(window.text).text;
  int width = r.right - r.left, height = r.bottom - r.top;
  std::vector<std::string> lines = WrapWords(text, width);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < height; ++i) {
    int length = static_cast<int>(lines[i].size());
    int x = r.left;
    if (type == SS_CENTER) x += (width - length) / 2;
    if (type == SS_RIGHT) x += width - length;
    canvas.Text(x, r.top + i, lines[i], fg, bg);
  }
}

namespace {

// A one-row left-aligned text given later than its template (a file name, say) grows to the right
// as far as its length, the parent's client area and the next control on its row let it: the
// dialog manager widens template texts likewise, for the same grid of average characters.
void FitGivenText(Window& w) {
  if ((w.style & 0x0F) != SS_LEFT || w.rect.bottom - w.rect.top != 1 || !w.IsChild()) return;
  Window* parent = Find(w.parent);
  if (!parent) return;
  int length =
      static_cast<int>(((w.style & SS_NOPREFIX) ? w.text : StripMnemonic(w.text).text).size());
  if (length <= w.rect.right - w.rect.left) return;
  RECT client{};
  GetClientRect(w.parent, &client);
  int limit = client.right;
  for (HWND sibling : parent->children) {
    const Window* other = Find(sibling);
    if (!other || other == &w || other->rect.left < w.rect.right) continue;
    if (other->rect.top < w.rect.bottom && other->rect.bottom > w.rect.top)
      limit = std::min(limit, static_cast<int>(other->rect.left) - 1);
  }
  int right = std::min(static_cast<int>(w.rect.left) + length, limit);
  if (right > w.rect.right)
    MoveWindow(w.handle, w.rect.left, w.rect.top, right - w.rect.left, 1, FALSE);
}

}  // namespace

LRESULT CALLBACK StaticWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE:
      if ((w->style & 0x0F) == SS_ICON) w->icon = LoadIcon(nullptr, w->text.c_str());
      return 0;
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      if ((w->style & 0x0F) == SS_ICON) w->icon = LoadIcon(nullptr, w->text.c_str());
      FitGivenText(*w);
      if (!Find(handle)) return 1;
      // Shown at once: a program may change the text while no message loop runs.
      if (ReallyVisible(*w)) paint::Present();
      return 1;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
