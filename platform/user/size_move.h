// Moving and sizing a top-level window, as DefWindowProc does for SC_MOVE and SC_SIZE
// (size_move.cpp): an outline follows the arrow keys, a cell a step, or the mouse, and the window
// is placed where it ends (Enter, the button's release) or left where it was (Escape).
#ifndef PLATFORM_USER_SIZE_MOVE_H
#define PLATFORM_USER_SIZE_MOVE_H

#include <windows.h>

#include "user/window.h"

namespace platform::user {

// The bits of WM_SYSCOMMAND's wParam that name the command (SC_MOVE, SC_SIZE...): the low four are
// the system's own.
inline constexpr WPARAM kSysCommandMask = 0xFFF0;

// WM_SYSCOMMAND's wParam for a drag begun by the mouse at a cell of the window: SC_MOVE on the
// caption, SC_SIZE on a thick frame's border or corner, with where it began in the low four bits
// (which the system keeps for itself); 0 where a press starts neither.
WPARAM DragCommandAt(const Window& window, int x, int y);
// Runs a move or size to its end. command: WM_SYSCOMMAND's wParam; pointer: where a drag began.
void TrackSizeMove(HWND window, WPARAM command, POINT pointer);
// The outline of the move or size running, for the renderer; false while none runs.
bool SizeMoveOutline(RECT& outline);

}  // namespace platform::user

#endif
