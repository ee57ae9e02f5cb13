#include <algorithm>
#include <utility>
#include <vector>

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

void DrawButtonOver(const paint::Canvas& canvas, const Window& window) {
  if (ButtonType(window.style) != BS_GROUPBOX) return;
  const RECT box = ScreenRect(window);
  const RECT seen = canvas.Visible(box);
  if (IsEmpty(seen)) return;
  // The cells of the frame the canvas shows, row by row from the left.
  std::vector<POINT> edge;
  for (int y = seen.top; y < seen.bottom; ++y) {
    const bool edgeRow = y == box.top || y == box.bottom - 1;
    for (int x = seen.left; x < seen.right; ++x)
      if (edgeRow || x == box.left || x == box.right - 1) edge.push_back(POINT{x, y});
  }
  // The frame is drawn over the controls, then what they show there comes back but for their
  // blank cells. On the top and bottom edges a blank between two characters of a control (the
  // one in "[ ] Tick") is the control's own; a run of blanks that reaches the frame is background.
  std::vector<display::Cell> was, frame;
  for (const POINT& p : edge) was.push_back(canvas.surface.At(p.x, p.y));
  DrawGroupBox(canvas, window);
  for (const POINT& p : edge) frame.push_back(canvas.surface.At(p.x, p.y));
  const auto adjacent = [&](size_t a, size_t b) {
    return edge[a].y == edge[b].y && edge[b].x - edge[a].x == 1;
  };
  const auto blank = [&](size_t a) { return was[a].ch == ' '; };
  // The frame shows beside a run where the row's shown cells end or the box's own cell stood.
  const auto frameBeside = [&](size_t run, size_t next, bool valid) {
    return !valid || !adjacent(std::min(run, next), std::max(run, next)) ||
           was[next] == frame[next];
  };
  for (size_t k = 0; k < edge.size(); ++k) {
    const POINT p = edge[k];
    if (!blank(k)) {
      canvas.surface.At(p.x, p.y) = was[k];
      continue;
    }
    if (p.y != box.top && p.y != box.bottom - 1) continue;  // a side's blank shows the line
    size_t first = k, last = k;
    while (first > 0 && adjacent(first - 1, first) && blank(first - 1)) --first;
    while (last + 1 < edge.size() && adjacent(last, last + 1) && blank(last + 1)) ++last;
    const bool frameBefore = frameBeside(first, first - 1, first > 0);
    const bool frameAfter = frameBeside(last, last + 1, last + 1 < edge.size());
    if (!frameBefore && !frameAfter) canvas.surface.At(p.x, p.y) = was[k];
  }
}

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
