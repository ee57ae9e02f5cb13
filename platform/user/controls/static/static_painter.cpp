#include "gdi/gdi_internal.h"
#include "kernel/icon.h"
#include "user/controls/static/static.h"
#include "user/text_util.h"

namespace platform::user::controls {

void DrawStatic(const paint::Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  canvas.Fill(r, fg, bg);
  const DWORD type = StaticType(window.style);
  if (type == SS_ICON) {
    const StaticState* state = StateOf<StaticState>(&window);
    const HICON icon = state ? state->icon : nullptr;
    if (const uint16_t number = kernel::SystemIconNumber(icon))
      DrawSystemIcon(canvas, r, number, bg);
    else if (const res::IconImage* image = kernel::GetIconImage(icon))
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

}  // namespace platform::user::controls
