// The paint room: update regions, WM_PAINT and presenting the screen (paint.cpp), window frames
// (frame_painter.cpp), and the canvas every painter draws through (canvas.h). It knows no class,
// control or menu: the screen composer, which puts their painters together, registers itself from
// above (SetScreenComposer). It may include the base room's window records (user/window.h,
// user/state.h, user/geometry.h), gdi/, handles/ and display/.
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
// Draws the whole screen from the window system's state; the window system registers it when a
// display is attached. Until then presenting hands the display the screen as it stands.
using ScreenComposer = void (*)(display::Surface& screen);
void SetScreenComposer(ScreenComposer compose);
// Composes the screen and hands it to the display; a display that waits to be looked at (the
// headless one) only has it marked due, and ShowDue shows it when it is looked at. Every loop
// shows the screen so before it waits for input; a change made outside painting (a text set, a
// window hidden or destroyed, a menu bar changed, drawing through GetDC, UpdateWindow) is shown
// so at once, since a program may be busy with no message loop running, as through a long run
// under a progress box, and what it changed must show meanwhile. onScreen: the changed window
// showed before the change (a hide, a destroy) or shows after it.
void ShowNow(bool onScreen = true);
void ShowNow(const Window& changed);
// Shows the screen marked due: for a look at a display that waits to be looked at.
void ShowDue();

// The frame painter (frame_painter.cpp): border, title bar and boxes; a minimized window's icon.
void DrawFrame(const Canvas& canvas, const Window& window, bool active);
void DrawMinimized(const Canvas& canvas, const Window& window, bool active);

// Single or double lines on the edge cells of r: window frames and open menus.
void DrawBox(const Canvas& canvas, const RECT& r, uint32_t fg, uint32_t bg, bool doubleLines);

}  // namespace platform::user::paint

#endif
