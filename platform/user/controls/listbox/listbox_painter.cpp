/*
 * Works out where a list box's border, rows and scroll bar fall, and paints the box from that.
 * DrawListBox takes its geometry from LayoutOfListBox, the same function the window procedure uses
 * for hit testing and paging, so what is clicked matches what is drawn. Painting changes nothing
 * in the state: the first row comes from top, the caret from current. The layout is worked out
 * afresh on each call, so it follows changes of size, style and string count.
 */
#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/listbox/listbox.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

ListBoxLayout LayoutOfListBox(const Window& window, const ListBoxState& state) {
  ListBoxLayout layout;
  RECT r = ScreenRect(window);
  // A dropped list is a top-level window: a border there would be a frame, so it draws its own.
  const bool framed = (window.style & WS_BORDER) || (window.BuiltIn() && window.BuiltIn()->dropped);
  // Three cells each way leave at least one row and column inside the frame; a smaller box goes
  // without.
  layout.border = framed && r.right - r.left >= 3 && r.bottom - r.top >= 3;
  if (layout.border) r = RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  const int visible = r.bottom - r.top;
  const bool needed =
      static_cast<int>(state.items.size()) > visible || (window.style & LBS_DISABLENOSCROLL);
  // The bar takes the last column of the rows. A bordered box 10 wide and 6 high has rows 8 by 4;
  // with five strings and WS_VSCROLL they become 7 wide beside the bar.
  if ((window.style & WS_VSCROLL) && needed && r.right - r.left >= 2 && visible >= 2) {
    layout.bar = RECT{r.right - 1, r.top, r.right, r.bottom};
    r.right -= 1;
  }
  layout.rows = r;
  return layout;
}

// A box of single lines round the strings; the selected ones in the highlight colours, the
// caret of a focused box underlined (with no selection to show it, reversed).
void DrawListBox(const paint::Canvas& canvas, const Window& window) {
  const ListBoxState* state = StateOf<ListBoxState>(&window);
  if (!state) return;
  const RECT whole = ScreenRect(window);
  const uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  canvas.Fill(whole, fg, bg);
  const ListBoxLayout layout = LayoutOfListBox(window, *state);
  if (layout.border) paint::DrawBox(canvas, whole, fg, bg, false);
  const bool focused = WindowSystem().focus == window.handle;
  const bool multiple = SelectsMany(window);
  const int width = layout.rows.right - layout.rows.left;
  for (int row = 0; row < layout.rows.bottom - layout.rows.top; ++row) {
    const int index = state->top + row;
    // The rows below the last string keep the blank background filled in above.
    if (index < 0 || index >= static_cast<int>(state->items.size())) break;
    const ListItem& item = state->items[static_cast<size_t>(index)];
    const bool selected =
        multiple ? item.selected : index == state->current && !SelectsNone(window);
    const uint32_t ink = selected ? gdi::SysCellColor(COLOR_HIGHLIGHTTEXT) : fg;
    const uint32_t paper = selected ? gdi::SysCellColor(COLOR_HIGHLIGHT) : bg;
    uint8_t attr = selected ? display::kReverse : 0;
    // In a single-selection box the highlight already marks the caret's row, so the underline is
    // left to multiple boxes and to LBS_NOSEL.
    if (focused && index == state->current && (multiple || !selected)) attr |= display::kUnderline;
    const int y = layout.rows.top + row;
    canvas.Fill(RECT{layout.rows.left, y, layout.rows.right, y + 1}, ink, paper);
    std::string text = item.text.substr(0, static_cast<size_t>(std::max(width, 0)));
    // Padding to the full width carries the reverse or underline attribute to the row's end, as
    // Fill is given no attribute.
    text.resize(static_cast<size_t>(std::max(width, 0)), ' ');
    canvas.Text(layout.rows.left, y, text, ink, paper, attr);
  }
  if (!IsEmpty(layout.bar)) {
    const int visible = layout.rows.bottom - layout.rows.top;
    // The range's end is the highest first row: 20 strings in 5 rows scroll from 0 to 15.
    ScrollRange range{0, std::max(0, static_cast<int>(state->items.size()) - visible), state->top};
    DrawScrollBar(canvas, layout.bar, true, range, window.Enabled());
  }
}

}  // namespace platform::user::controls
