// The program's caret as the screen composer and the window tree see it.
#ifndef PLATFORM_USER_CARET_H
#define PLATFORM_USER_CARET_H

#include <windows.h>

#include "display/surface.h"

namespace platform::user {

// The screen cell and shape of the caret when it shows: made, not hidden, its window visible
// with the focus, and the cell inside the window's client area.
bool ProgramCaret(int& x, int& y, display::Surface::CursorShape& shape);
// The focus moved from one window to another: the caret of either shows or goes.
void CaretFocusMoved(HWND from, HWND to);
// A window going away takes its caret with it.
void ForgetCaretOf(HWND window);

}  // namespace platform::user

#endif
