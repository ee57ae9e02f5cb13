// Showing, placing and sizing windows (window_show.cpp).
#ifndef PLATFORM_USER_WINDOW_SHOW_H
#define PLATFORM_USER_WINDOW_SHOW_H

#include "user/window.h"

namespace platform::user {

// Where the window's client area begins: in its parent's client area, or on the screen.
POINT ClientOrigin(const Window& window);
// Sends WM_MOVE when the client area no longer begins at oldOrigin; false when the window went.
bool SendMoveFrom(Window& window, POINT oldOrigin);
// WM_SIZE and WM_MOVE for where the window is now; false when the window went.
bool SendSizeAndMove(Window& window);
// Puts the window at rect (its own coordinates), with WM_MOVE and WM_SIZE and the repainting its
// class asks for when the size changes.
void PlaceWindow(Window& window, const RECT& rect);
// The same for a client area that changed inside an unchanged rectangle (a menu bar came or went).
void ClientChanged(Window& window, int oldWidth, int oldHeight);
// Sizes the cell buffer the program's own windows paint into to the client area.
void ResizeBuffer(Window& window);
// Lays the parent's minimized children out again along the bottom of its client area, in their
// order among its children, from the left, rows upward; the height of a row of icons (1), or 0
// when it has none.
int ArrangeChildIcons(Window& parent);
// Fits the screen to the display: maximized windows fill it, dialogs stay on it.
void ScreenResized();

}  // namespace platform::user

#endif
