// The paint room: update regions, WM_PAINT and composing the screen (paint.cpp, renderer.cpp,
// frame_painter.cpp), and the canvas every painter draws through (canvas.h). What the rest of the
// window system may use is declared here; renderer.h is the room's own. It may include the base
// room (user/*.h), gdi/ and display/; the painters of menus and controls live in their rooms.
#ifndef PLATFORM_USER_PAINT_PAINT_H
#define PLATFORM_USER_PAINT_PAINT_H

#include <windows.h>

#include <cstdint>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::paint {

void InvalidateClient(Window& window, const RECT* clientRect, bool erase);
void InvalidateAll();  // every window, erased: the colours or the screen changed
HWND NextWindowToPaint();
// Composes the screen and hands it to the display; on a display that does not show every change,
// only marks it due.
void Present();
void PresentNow();

// Single or double lines on the edge cells of r: window frames and open menus.
void DrawBox(const Canvas& canvas, const RECT& r, uint32_t fg, uint32_t bg, bool doubleLines);

}  // namespace platform::user::paint

#endif
