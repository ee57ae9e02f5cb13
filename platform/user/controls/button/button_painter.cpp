#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/button/button.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::controls {

// "[ Cancel ]" for a push button, "< OK >" for the one that Enter presses; the focused button is
// lit in the highlight colours (reverse on a screen without colours).
void DrawButton(const paint::Canvas& canvas, const Window& window) {
  const bool focused = S().focus == window.handle;
  const bool isDefault = window.IsChild() && DefaultOrFocusedButton(window.parent) == window.handle;
  RECT r = ScreenRect(window);
  int width = r.right - r.left;
  if (width <= 0 || IsEmpty(r)) return;
  uint32_t fg = gdi::SysCellColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  uint32_t bg = gdi::SysCellColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  if (!window.Enabled()) fg = gdi::SysCellColor(COLOR_GRAYTEXT);
  uint8_t attr =
      static_cast<uint8_t>((isDefault ? display::kBold : 0) | (focused ? display::kReverse : 0));
  int y = r.top;
  const RECT row = canvas.Visible(RECT{r.left, y, r.right, y + 1});
  for (int x = row.left; x < row.right; ++x) canvas.Put(x, y, ' ', fg, bg, attr);
  canvas.Put(r.left, y, isDefault ? '<' : '[', fg, bg, attr);
  canvas.Put(r.right - 1, y, isDefault ? '>' : ']', fg, bg, attr);
  LabelText label = StripMnemonic(window.text);
  int room = std::max(width - 2, 0);
  std::string text = label.text.substr(0, static_cast<size_t>(room));
  int x = r.left + 1 + (room - static_cast<int>(text.size())) / 2;
  canvas.Text(x, y, text, fg, bg, attr, label.mnemonicAt);
}

}  // namespace platform::user::controls
