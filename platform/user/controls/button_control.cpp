/*
 * Draws a push button as one row of cells and answers its messages. The drawing fills the row,
 * puts a bracket at each end and centres the label between them. The procedure keeps a mouse press
 * in the window's pressed flag and, on a release inside the button or on Space, sends BN_CLICKED
 * to the parent through Click.
 */
#include <algorithm>

#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/state.h"
#include "user/text_util.h"
#include "user/controls/controls.h"

namespace platform::user::controls {
namespace {

void Click(HWND handle) {
  Window* w = Find(handle);
  if (!w || !w->IsChild()) return;
  SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id),
              MAKELONG(handles::Number(handle), BN_CLICKED));
}

}  // namespace

// "[ Cancel ]" for a push button, "< OK >" for the one that Enter presses; the focused button is
// lit in the highlight colours (reverse on a screen without colours).
void DrawButton(const paint::Canvas& canvas, const Window& window, bool focused, bool isDefault) {
  RECT r = ScreenRect(window);
  int width = r.right - r.left;
  if (width <= 0 || IsEmpty(r)) return;
  uint32_t fg = gdi::SysCellColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  uint32_t bg = gdi::SysCellColor(focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  // Grey replaces the text colour even on a focused button, while the highlight background stays.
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
  // For width 10 and the label OK, room is 8 and the text starts at r.left + 1 + 3. An odd spare
  // cell falls to the right of the text.
  int x = r.left + 1 + (room - static_cast<int>(text.size())) / 2;
  canvas.Text(x, y, text, fg, bg, attr, label.mnemonicAt);
}

LRESULT CALLBACK ButtonWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  if (!w) return 0;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_BUTTON |
             ((w->style & 0x0F) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
      SetFocus(handle);
      // Handlers run by SetFocus may destroy the window, so the pointer is fetched again before
      // the flag is set.
      if ((w = Find(handle))) w->pressed = true;
      return 0;
    case WM_LBUTTONUP: {
      bool wasPressed = w->pressed;
      // Cleared wherever the release lands and before Click runs, so one press gives at most one
      // click.
      w->pressed = false;
      int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
      RECT r = ScreenRect(*w);
      if (wasPressed && x >= 0 && y >= 0 && x < r.right - r.left && y < r.bottom - r.top)
        Click(handle);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) Click(handle);
      return 0;
    case BM_SETSTYLE:
      w->style = (w->style & ~0x0FUL) | (wParam & 0x0F);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
