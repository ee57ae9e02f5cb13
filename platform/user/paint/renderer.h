// Composes the whole screen from the window system's state: the desktop, every window in stacking
// order with its frame, title bar, menu bar, client cells and controls, open menus on top, and
// the caret of the focused edit control.
#ifndef PLATFORM_USER_PAINT_RENDERER_H
#define PLATFORM_USER_PAINT_RENDERER_H

#include "display/surface.h"
#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::paint {

void Compose(display::Surface& screen);

// The frame painter's pieces (frame_painter.cpp).
void DrawFrame(const Canvas& canvas, const Window& window, bool active);
void DrawMinimized(const Canvas& canvas, const Window& window, bool active);

}  // namespace platform::user::paint

#endif
