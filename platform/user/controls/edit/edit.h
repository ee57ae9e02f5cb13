// The edit class: single-line fields and multi-line ones (ES_MULTILINE), with selection, the
// clipboard and the EN_ notifications.
#ifndef PLATFORM_USER_CONTROLS_EDIT_EDIT_H
#define PLATFORM_USER_CONTROLS_EDIT_EDIT_H

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "user/paint/canvas.h"
#include "user/scroll_bars.h"
#include "user/window.h"

namespace platform::user::controls {

// Caret and anchor are indexes into the window's text; the selection runs between them and
// nothing is selected while they are equal. A multi-line field's text breaks its lines with
// "\r\n", as the real control's does.
struct EditState : ClassState {
  size_t caret = 0;
  size_t anchor = 0;
  size_t scroll = 0;   // the first column shown
  size_t topLine = 0;  // multi-line: the first line shown
  size_t limit = 0;    // EM_LIMITTEXT; 0 for none
  bool modified = false;
  bool dragging = false;  // the mouse went down in the field and has not come up
  ScrollDrag bar;         // a press on a multi-line field's scroll bar, followed to its release

  size_t SelectionStart() const { return std::min(anchor, caret); }
  size_t SelectionEnd() const { return std::max(anchor, caret); }
};

// A line as the field shows it: a multi-line field without ES_AUTOHSCROLL wraps its lines at
// blanks to its width. length leaves out the line break.
struct EditLine {
  size_t start;
  size_t length;
};

extern const BuiltInClass kEditClass;

bool IsMultiline(const Window& window);
// A multi-line field with WS_VSCROLL keeps a scroll bar in its last column, in screen cells; an
// empty rectangle for a field without one.
RECT EditBarRect(const Window& window);
ScrollRange EditBarRange(const Window& window, const EditState& edit);
int FieldWidth(const Window& window);   // of the text, in cells, at least 1
int FieldHeight(const Window& window);  // in rows, at least 1
// The lines of the text; a single-line field has one, and an empty text one of no length.
std::vector<EditLine> LinesOf(const Window& window, const std::string& text);
// The line holding the index: the last that starts at or before it.
size_t LineOfIndex(const std::vector<EditLine>& lines, size_t index);
// Scrolls so that the caret is shown.
void KeepCaretShown(const Window& window, EditState& edit);

LRESULT CALLBACK EditWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawEdit(const paint::Canvas& canvas, const Window& window);
// Where the focused field puts the caret, in screen cells.
bool EditCaret(const Window& window, int& x, int& y);

}  // namespace platform::user::controls

#endif
