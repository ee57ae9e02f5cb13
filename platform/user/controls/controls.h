// The controls room: the built-in button, edit and static classes, each a window procedure and a
// painter (button_control.cpp, edit_control.cpp, static_control.cpp). It may include the base room
// (user/*.h), user/paint/ for the canvas, gdi/ and kernel/ (icons).
#ifndef PLATFORM_USER_CONTROLS_CONTROLS_H
#define PLATFORM_USER_CONTROLS_CONTROLS_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::controls {

// Push buttons; the default one is the one Enter presses.
LRESULT CALLBACK ButtonWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawButton(const paint::Canvas& canvas, const Window& window, bool focused, bool isDefault);

// Single-line edit controls.
LRESULT CALLBACK EditWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawEdit(const paint::Canvas& canvas, const Window& window);
// Where the focused edit control puts the caret, in screen cells.
bool EditCaret(const Window& window, int& x, int& y);

// Static text and icons.
LRESULT CALLBACK StaticWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawStatic(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
