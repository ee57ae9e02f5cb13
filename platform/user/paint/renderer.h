// Composes the whole screen from the window system's state: the desktop, every window in stacking
// order with its frame, title bar, menu bar, client cells and controls, open menus on top, and
// the caret of the focused edit control.
#ifndef PLATFORM_USER_PAINT_RENDERER_H
#define PLATFORM_USER_PAINT_RENDERER_H

#include "user/paint/canvas.h"
#include "display/surface.h"
#include "user/window.h"

namespace platform::user {

void Compose(display::Surface& screen);

// The pieces, each in its own file.
// Single or double lines on the edge cells of r: window frames and open menus.
void DrawBox(const Canvas& canvas, const RECT& r, uint32_t fg, uint32_t bg, bool doubleLines);
void DrawFrame(const Canvas& canvas, const Window& window, bool active);
void DrawMinimized(const Canvas& canvas, const Window& window, bool active);
void DrawMenuBar(const Canvas& canvas, const Window& window);
void DrawOpenMenus(const Canvas& canvas);
void DrawStatic(const Canvas& canvas, const Window& window);
void DrawEdit(const Canvas& canvas, const Window& window);
void DrawButton(const Canvas& canvas, const Window& window, bool focused, bool isDefault);
// Where the focused edit control puts the caret, in screen cells.
bool EditCaret(const Window& window, int& x, int& y);

}  // namespace platform::user

#endif
