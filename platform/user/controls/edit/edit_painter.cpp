#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/edit/edit.h"
#include "user/state.h"

namespace platform::user::controls {

void DrawEdit(const paint::Canvas& canvas, const Window& window) {
  const EditState* edit = StateOf<EditState>(&window);
  if (!edit) return;
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  // The selection shows only while the field has the focus.
  const bool focused = S().focus == window.handle;
  const uint32_t selectedFg = gdi::SysCellColor(COLOR_HIGHLIGHTTEXT);
  const uint32_t selectedBg = gdi::SysCellColor(COLOR_HIGHLIGHT);
  canvas.Fill(r, fg, bg);
  // The field's border is its underlined row.
  uint8_t attr = (window.style & WS_BORDER) ? display::kUnderline : 0;
  const RECT shown = canvas.Visible(RECT{r.left, r.top, r.right, r.top + 1});
  for (int x = shown.left; x < shown.right; ++x) {
    size_t at = edit->scroll + static_cast<size_t>(x - r.left);
    unsigned char ch = ' ';
    if (at < window.text.size())
      ch = (window.style & ES_PASSWORD) ? '*' : static_cast<unsigned char>(window.text[at]);
    const bool selected = focused && at >= edit->SelectionStart() && at < edit->SelectionEnd();
    canvas.Put(x, r.top, ch, selected ? selectedFg : fg, selected ? selectedBg : bg, attr);
  }
}

bool EditCaret(const Window& window, int& x, int& y) {
  const EditState* edit = StateOf<EditState>(&window);
  RECT r = ScreenRect(window);
  if (!edit || IsEmpty(r)) return false;
  x = std::min(r.left + static_cast<int>(edit->caret - edit->scroll),
               static_cast<int>(r.right) - 1);
  y = r.top;
  return true;
}

}  // namespace platform::user::controls
