#include <algorithm>
#include <string>
#include <vector>

#include "gdi/gdi_internal.h"
#include "kernel/icon.h"
#include "user/controls/static/icon_painter.h"
#include "user/controls/static/static.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/text_util.h"

namespace platform::user::controls {

namespace {

// The rectangles and frames in the colours the real control takes: black is the window frame's,
// grey the screen background's, white the window's. A screen without colours still tells them
// apart: a black rectangle is solid, a grey one shaded, a white one blank.
void DrawRectangle(const paint::Canvas& canvas, const RECT& r, DWORD type, uint32_t bg) {
  const int kind = static_cast<int>((type - SS_BLACKRECT) % 3);  // black, grey, white
  const bool frame = type >= SS_BLACKFRAME;
  static constexpr int kColors[] = {COLOR_WINDOWFRAME, COLOR_BACKGROUND, COLOR_WINDOW};
  const uint32_t color = gdi::SysCellColor(kColors[kind]);
  if (frame) {
    if (r.right - r.left >= 2 && r.bottom - r.top >= 2)
      paint::DrawBox(canvas, r, color, bg, false);
    else
      canvas.Fill(r, color, color);
    return;
  }
  static constexpr uint16_t kGlyphs[] = {display::kBlockFull, display::kShadeMedium, ' '};
  const RECT cells = canvas.Visible(r);
  for (int y = cells.top; y < cells.bottom; ++y)
    canvas.Row(cells.left, cells.right, y, kGlyphs[kind], color, kind == 2 ? color : bg);
}

// The lines of a text static: SS_LEFT, SS_CENTER and SS_RIGHT break at blanks to the width,
// SS_LEFTNOWORDWRAP only at line breaks, SS_SIMPLE shows its first line; what is wider is cut.
std::vector<std::string> TextLines(const std::string& text, DWORD type, int width) {
  if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) return WrapWords(text, width);
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos || type == SS_SIMPLE) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

void DrawStatic(const paint::Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  const DWORD type = StaticType(window.style);
  if (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) {
    if (type >= SS_BLACKFRAME) canvas.Fill(r, fg, bg);
    DrawRectangle(canvas, r, type, bg);
    return;
  }
  canvas.Fill(r, fg, bg);
  if (type == SS_ICON) {
    const StaticState* state = StateOf<StaticState>(&window);
    const HICON icon = state ? state->icon : nullptr;
    if (const uint16_t number = kernel::SystemIconNumber(icon))
      DrawSystemIcon(canvas, r, number, bg);
    else if (const res::IconImage* image = kernel::GetIconImage(icon))
      DrawIcon(canvas, r, *image, fg, bg);
    return;
  }
  if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_SIMPLE &&
      type != SS_LEFTNOWORDWRAP)
    return;
  const LabelText label =
      (window.style & SS_NOPREFIX) ? LabelText{window.text, -1} : StripMnemonic(window.text);
  int width = r.right - r.left, height = r.bottom - r.top;
  std::vector<std::string> lines = TextLines(label.text, type, width);
  size_t lineStart = 0;  // where the line stands in the text, to find the mnemonic in it
  for (int i = 0; i < static_cast<int>(lines.size()) && i < height; ++i) {
    int length = static_cast<int>(lines[i].size());
    int x = r.left;
    if (type == SS_CENTER) x += (width - length) / 2;
    if (type == SS_RIGHT) x += width - length;
    lineStart = std::min(label.text.find(lines[i], lineStart), label.text.size());
    const int underline = label.mnemonicAt - static_cast<int>(lineStart);
    canvas.Text(x, r.top + i, lines[i], fg, bg, 0, underline < length ? underline : -1);
    lineStart += lines[i].size();
  }
}

}  // namespace platform::user::controls
