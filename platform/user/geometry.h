// Where a window's parts lie in cells: the frame, the title bar with its boxes, the menu bar and
// the client area. Shared by the screen composer, the mouse and the client-rectangle queries, so
// what is drawn and what is hit are the same cells.
#ifndef PLATFORM_USER_GEOMETRY_H
#define PLATFORM_USER_GEOMETRY_H

#include <windows.h>

#include <vector>

#include "user/window.h"

namespace platform::user {

struct FrameLayout {
  bool frame = false;    // a one-cell border all round
  bool caption = false;  // the top border row is a title bar
  bool sysMenuBox = false, minBox = false, maxBox = false;
  bool menuBar = false;  // the row under the top border
};

FrameLayout LayoutOf(const Window& window);
// The layout a window of that style would have: a child's frame as a top-level window's, but
// never a menu bar.
FrameLayout LayoutOfStyle(DWORD style, bool dialogFrame, bool menuBar);
// Screen rectangle of the window and of its client area.
RECT ScreenRect(const Window& window);
RECT ClientScreenRect(const Window& window);
// The client area the window would have with its outer rectangle at r (in any coordinates).
RECT ClientOfWindowRect(const Window& window, RECT r);
int ClientWidth(const Window& window);
int ClientHeight(const Window& window);

// Whether a top-level window of that style has the border: any frame style, or for a dialog its
// modal frame.
inline bool HasFrame(DWORD style, bool dialog) {
  return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0 ||
         (dialog && (style & DS_MODALFRAME));
}

// The parent's children in the order they are drawn, the one on top last: those without a frame
// (controls) in the order they were made, then those with one (documents) from the bottom of the
// stacking order up, so the document brought to the top shows over the others and is hit first.
std::vector<HWND> ChildrenInPaintOrder(const Window& parent);

// Title-bar boxes, in screen cells; empty rectangles when the window has none.
RECT SysMenuBoxRect(const Window& window);
RECT MinBoxRect(const Window& window);
RECT MaxBoxRect(const Window& window);  // the restore box when maximized
RECT MenuBarRect(const Window& window);

// Where a new top-level window goes when its creator leaves the choice to the system.
RECT DefaultWindowRect(int screenColumns, int screenRows);
// The cells a minimized window occupies: a top-level icon along the screen's bottom row, a
// child's where it was put (its rectangle, in its parent's client area).
RECT IconRect(const Window& window);
// Where a child minimized now goes: the first place along the bottom row of its parent's client
// area, then the rows above, that no other icon of its siblings takes; in parent client cells.
RECT FreeChildIconRect(const Window& child);
// The cells of a child's icon with its title: "[title]", no wider than its parent's client area.
int ChildIconWidth(const Window& child);

inline bool Contains(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
RECT Intersect(const RECT& a, const RECT& b);
RECT Union(const RECT& a, const RECT& b);  // an empty rectangle counts as none
inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool IsEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace platform::user

#endif
