// The scroll bar class: a bar of its own, across (SBS_HORZ) or upright (SBS_VERT), that tells
// its parent what the mouse and the keys ask of it and moves only when the parent sets its
// position.
#ifndef PLATFORM_USER_CONTROLS_SCROLLBAR_SCROLLBAR_H
#define PLATFORM_USER_CONTROLS_SCROLLBAR_SCROLLBAR_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/scroll_bars.h"
#include "user/window.h"

namespace platform::user::controls {

struct ScrollBarState : ClassState {
  ScrollRange range;  // a new control's range is empty (0 to 0), unlike a window's own bars
  ScrollDrag drag;
};

extern const BuiltInClass kScrollBarClass;

LRESULT CALLBACK ScrollBarWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawScrollBarControl(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
