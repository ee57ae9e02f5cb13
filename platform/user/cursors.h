// The pointer as the window system keeps it: the cursor set, WM_SETCURSOR sent where the
// pointer goes, and the place ClipCursor allows.
#ifndef PLATFORM_USER_CURSORS_H
#define PLATFORM_USER_CURSORS_H

#include <windows.h>

#include "user/window.h"

namespace platform::user {

// The hit-test code of a cell of a window, shown and not minimized: its frame's parts, or
// HTCLIENT.
int FrameHitCode(const Window& window, int x, int y);
// WM_NCHITTEST's answer for a screen cell: HTNOWHERE outside the window, HTCAPTION on an icon.
int HitCode(const Window& window, int x, int y);
// Asks the window under the pointer for its cursor: WM_SETCURSOR with the hit-test code and
// the mouse message that moved it.
void AskForCursor(HWND window, int hitCode, UINT mouseMessage);
// DefWindowProc's answer: a child's parent first, then the class's cursor over a client area,
// a sizing cursor over a sizing edge, the arrow elsewhere.
LRESULT DefaultSetCursor(HWND window, LPARAM lParam);
// Where the pointer may be, ClipCursor's rectangle applied.
POINT ClippedPointer(POINT at);

}  // namespace platform::user

#endif
