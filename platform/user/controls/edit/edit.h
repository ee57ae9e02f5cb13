// The edit class: single-line fields.
#ifndef PLATFORM_USER_CONTROLS_EDIT_EDIT_H
#define PLATFORM_USER_CONTROLS_EDIT_EDIT_H

#include <windows.h>

#include <algorithm>
#include <cstddef>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::controls {

// Caret and first shown character, as indexes into the window's text. The selection runs between
// anchor and caret; nothing is selected while they are equal.
struct EditState : ClassState {
  size_t caret = 0;
  size_t anchor = 0;
  size_t scroll = 0;
  size_t limit = 0;  // EM_LIMITTEXT; 0 for none

  size_t SelectionStart() const { return std::min(anchor, caret); }
  size_t SelectionEnd() const { return std::max(anchor, caret); }
};

extern const BuiltInClass kEditClass;

LRESULT CALLBACK EditWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawEdit(const paint::Canvas& canvas, const Window& window);
// Where the focused field puts the caret, in screen cells.
bool EditCaret(const Window& window, int& x, int& y);

}  // namespace platform::user::controls

#endif
