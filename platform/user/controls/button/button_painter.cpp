#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/button/button.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::controls {
namespace {

// "[ Cancel ]" for a push button, "< OK >" for the one that Enter presses; the focused button is
// lit in the highlight colours (reverse on a screen without colours), as is one held down.
void DrawPushButton(const paint::Canvas& canvas, const Window& window, const ButtonState& state) {
  const bool focused = WindowSystem().focus == window.handle;
  const bool lit = focused || state.highlighted;
  const bool isDefault = window.IsChild() && DefaultOrFocusedButton(window.parent) == window.handle;
  RECT r = ScreenRect(window);
  int width = r.right - r.left;
  if (width <= 0 || IsEmpty(r)) return;
  uint32_t fg = gdi::SysCellColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
  uint32_t bg = gdi::SysCellColor(lit ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
  if (!window.Enabled()) fg = gdi::SysCellColor(COLOR_GRAYTEXT);
  uint8_t attr =
      static_cast<uint8_t>((isDefault ? display::kBold : 0) | (lit ? display::kReverse : 0));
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

// "[X] Label" for a check box ("[ ]" unchecked, "[-]" indeterminate), "(*) Label" for a radio
// button; BS_LEFTTEXT puts the mark at the right edge after the label. The label of the focused
// one is lit, and the mark of one held down.
void DrawMarkButton(const paint::Canvas& canvas, const Window& window, const ButtonState& state,
                    bool radio) {
  RECT r = ScreenRect(window);
  if (IsEmpty(r)) return;
  const uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  const uint32_t litFg = gdi::SysCellColor(COLOR_HIGHLIGHTTEXT);
  const uint32_t litBg = gdi::SysCellColor(COLOR_HIGHLIGHT);
  canvas.Fill(r, fg, bg);
  const char mark = state.check == BST_CHECKED         ? (radio ? '*' : 'X')
                    : state.check == BST_INDETERMINATE ? '-'
                                                       : ' ';
  const std::string box = radio ? std::string{'(', mark, ')'} : std::string{'[', mark, ']'};
  const int width = r.right - r.left;
  const bool leftText = (window.style & BS_LEFTTEXT) != 0;
  const int boxX = leftText ? r.right - 3 : r.left;
  const int y = r.top + (r.bottom - r.top - 1) / 2;
  canvas.Text(boxX, y, box, state.highlighted ? litFg : fg, state.highlighted ? litBg : bg,
              state.highlighted ? display::kReverse : 0);
  LabelText label = StripMnemonic(window.text);
  const int room = std::max(width - 4, 0);
  const std::string text = label.text.substr(0, static_cast<size_t>(room));
  const int textX = leftText ? r.left : r.left + 4;
  const bool focused = WindowSystem().focus == window.handle;
  canvas.Text(textX, y, text, focused ? litFg : fg, focused ? litBg : bg,
              focused ? display::kReverse : 0, label.mnemonicAt);
}

// A frame on the edges of its rectangle with the caption on the top edge; the inside is left as
// it is, since the controls it groups stand there.
void DrawGroupBox(const paint::Canvas& canvas, const Window& window) {
  RECT r = ScreenRect(window);
  if (IsEmpty(r)) return;
  const uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  if (r.bottom - r.top >= 2 && r.right - r.left >= 2) paint::DrawBox(canvas, r, fg, bg, false);
  LabelText label = StripMnemonic(window.text);
  if (label.text.empty()) return;
  const int room = std::max(static_cast<int>(r.right - r.left) - 4, 0);
  const std::string text = label.text.substr(0, static_cast<size_t>(room));
  // " Caption " after the corner and one line cell.
  canvas.Text(r.left + 1, r.top, " " + text + " ", fg, bg, 0,
              label.mnemonicAt >= 0 ? label.mnemonicAt + 1 : -1);
}

}  // namespace

void DrawButton(const paint::Canvas& canvas, const Window& window) {
  const ButtonState* state = StateOf<ButtonState>(&window);
  if (!state) return;
  switch (ButtonType(window.style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      DrawMarkButton(canvas, window, *state, false);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      DrawMarkButton(canvas, window, *state, true);
      break;
    case BS_GROUPBOX:
      DrawGroupBox(canvas, window);
      break;
    default:
      DrawPushButton(canvas, window, *state);
      break;
  }
}

}  // namespace platform::user::controls
