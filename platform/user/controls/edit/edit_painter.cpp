/*
 * Paints an edit field and finds the cell of its caret. Both work from the field's EditState and
 * lay multi-line text out anew through LinesOf, so characters and caret agree on where a line
 * starts. Neither changes scroll or topLine; the window procedure sets those before a repaint.
 */
#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/edit/edit.h"
#include "user/geometry.h"
#include "user/state.h"

namespace platform::user::controls {

// One row a line from the first shown one on, each from the first shown column; a field's border
// is its underlined rows, and the selection shows only while the field has the focus.
void DrawEdit(const paint::Canvas& canvas, const Window& window) {
  const EditState* edit = StateOf<EditState>(&window);
  if (!edit) return;
  RECT r = ScreenRect(window);
  uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  const bool focused = WindowSystem().focus == window.handle;
  const uint32_t selectedFg = gdi::SysCellColor(COLOR_HIGHLIGHTTEXT);
  const uint32_t selectedBg = gdi::SysCellColor(COLOR_HIGHLIGHT);
  canvas.Fill(r, fg, bg);
  uint8_t attr = (window.style & WS_BORDER) ? display::kUnderline : 0;
  const std::vector<EditLine> lines = LinesOf(window, window.text);
  const int rows = IsMultiline(window) ? static_cast<int>(r.bottom - r.top) : 1;
  const RECT bar = EditBarRect(window);
  if (!IsEmpty(bar)) r.right = bar.left;
  for (int row = 0; row < rows; ++row) {
    const size_t lineIndex = edit->topLine + static_cast<size_t>(row);
    // A row below the last line gets an empty one, so it is drawn as blanks that still carry the
    // border's underline.
    const EditLine line =
        lineIndex < lines.size() ? lines[lineIndex] : EditLine{window.text.size(), 0};
    const int y = r.top + row;
    const RECT shown = canvas.Visible(RECT{r.left, y, r.right, y + 1});
    for (int x = shown.left; x < shown.right; ++x) {
      // Counted from r.left, not shown.left, so clipping hides cells without shifting the text:
      // with r.left 10, scroll 2 and x 13 the column is 5.
      const size_t column = edit->scroll + static_cast<size_t>(x - r.left);
      const size_t at = line.start + column;
      unsigned char ch = ' ';
      if (column < line.length) {
        ch = (window.style & ES_PASSWORD) ? '*' : static_cast<unsigned char>(window.text[at]);
        if (ch == '\t') ch = ' ';
      }
      const bool selected = focused && column < line.length && at >= edit->SelectionStart() &&
                            at < edit->SelectionEnd();
      canvas.Put(x, y, ch, selected ? selectedFg : fg, selected ? selectedBg : bg, attr);
    }
  }
  if (!IsEmpty(bar))
    DrawScrollBar(canvas, bar, true, EditBarRange(window, *edit), window.Enabled());
}

bool EditCaret(const Window& window, int& x, int& y) {
  const EditState* edit = StateOf<EditState>(&window);
  RECT r = ScreenRect(window);
  if (!edit || IsEmpty(r)) return false;
  size_t column = edit->caret, row = 0;
  if (IsMultiline(window)) {
    const std::vector<EditLine> lines = LinesOf(window, window.text);
    const size_t line = LineOfIndex(lines, edit->caret);
    column = edit->caret - lines[line].start;
    // The scroll bar moves topLine without the caret, which may then lie above the rows shown, or
    // below them as the last test finds.
    if (line < edit->topLine) return false;
    row = line - edit->topLine;
  }
  if (column < edit->scroll) return false;
  // A caret after the last character of a full field stays on its last cell: ten characters in
  // cells 5 to 14 give 15, held to 14.
  x = std::min(r.left + static_cast<int>(column - edit->scroll), static_cast<int>(r.right) - 1);
  y = r.top + static_cast<int>(row);
  return y < r.bottom;
}

}  // namespace platform::user::controls
