/*
 * Works out, in character cells, where a window's parts sit: frame, caption boxes, menu bar,
 * client area and icon. LayoutOf decides from the style and class which parts exist, and the
 * rectangle functions then cut those parts out of ScreenRect. For a child window, ScreenRect and
 * ClientScreenRect call each other up the parent chain, so a moved parent carries its children
 * along without their stored rectangles changing. Nothing is cached here: results follow the
 * window's current style, show state and text.
 */
#include "user/geometry.h"

#include <algorithm>
#include <string>

#include "user/state.h"

namespace platform::user {

FrameLayout LayoutOfStyle(DWORD style, bool dialogFrame, bool menuBar) {
  FrameLayout layout;
  if (style & WS_CHILD) {
    if (!(style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME))) return layout;
    layout.frame = true;
  } else {
    layout.frame = HasFrame(style, dialogFrame);
    layout.menuBar = menuBar;
  }
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain border gives a
  // frame without a caption.
  layout.caption = (style & WS_CAPTION) == WS_CAPTION;
  layout.sysMenuBox = layout.caption && (style & WS_SYSMENU);
  // The minimize and maximize bits have the same values as WS_GROUP and WS_TABSTOP, so they count
  // only on a captioned window that is no popup.
  layout.minBox = layout.caption && (style & WS_MINIMIZEBOX) && !(style & WS_POPUP);
  layout.maxBox = layout.caption && (style & WS_MAXIMIZEBOX) && !(style & WS_POPUP);
  return layout;
}

FrameLayout LayoutOf(const Window& window) {
  const BuiltInClass* builtIn = window.BuiltIn();
  // A control's painter draws its own border (an edit field's WS_BORDER) in its own cells.
  if (window.IsChild() && window.DrawnBySystem() && !builtIn->dialogFrame) return FrameLayout{};
  return LayoutOfStyle(window.style, builtIn && builtIn->dialogFrame, window.menu != nullptr);
}

// Unframed children come first in list order, then framed ones reversed, so the first framed child
// is painted last and ends on top. Children A, F1, B, F2 give A, B, F2, F1.
std::vector<HWND> ChildrenInPaintOrder(const Window& parent) {
  std::vector<HWND> order, framed;
  for (HWND h : parent.children)
    if (const Window* c = Find(h)) (LayoutOf(*c).frame ? framed : order).push_back(h);
  order.insert(order.end(), framed.rbegin(), framed.rend());
  return order;
}

namespace {
RECT Cells(int left, int top, int width) {
  return RECT{left, top, left + width, top + 1};
}
constexpr int kBoxWidth = 3;         // "[-]", "[▼]", "[▲]"
constexpr int kRestoreBoxWidth = 4;  // "[↑↓]"
}  // namespace

RECT SysMenuBoxRect(const Window& window) {
  FrameLayout layout = LayoutOf(window);
  if (!layout.sysMenuBox || window.show == ShowState::kMinimized) return RECT{};
  RECT r = ScreenRect(window);
  return Cells(r.left + 1, r.top, kBoxWidth);
}

RECT MaxBoxRect(const Window& window) {
  FrameLayout layout = LayoutOf(window);
  if (!layout.maxBox || window.show == ShowState::kMinimized) return RECT{};
  RECT r = ScreenRect(window);
  int width = window.show == ShowState::kMaximized ? kRestoreBoxWidth : kBoxWidth;
  // Leaves the corner cell free: with a right edge of 40 the box covers 36 to 39, or 35 to 39 when
  // maximized.
  return Cells(r.right - 1 - width, r.top, width);
}

RECT MinBoxRect(const Window& window) {
  FrameLayout layout = LayoutOf(window);
  if (!layout.minBox || window.show == ShowState::kMinimized) return RECT{};
  RECT r = ScreenRect(window);
  int right = layout.maxBox ? MaxBoxRect(window).left : r.right - 1;
  return Cells(right - kBoxWidth, r.top, kBoxWidth);
}

RECT MenuBarRect(const Window& window) {
  FrameLayout layout = LayoutOf(window);
  if (!layout.menuBar || window.show == ShowState::kMinimized) return RECT{};
  RECT r = ScreenRect(window);
  int inset = layout.frame ? 1 : 0;
  return RECT{r.left + inset, r.top + inset, r.right - inset, r.top + inset + 1};
}

// A margin of desktop round the window, with the bottom row left for icons.
RECT DefaultWindowRect(int columns, int rows) {
  return RECT{2, 1, std::max(columns - 2, 3), std::max(rows - 1, 2)};
}

RECT IconRect(const Window& window) {
  if (window.IsChild()) return ScreenRect(window);
  int rows = WindowSystem().screen.Rows();
  // Minimized windows line up along the bottom row of the desktop.
  int left = 1;
  // Each visible minimized window ahead in the list takes its text plus two cells and a one-cell
  // gap. After a 7-character title at column 1, the next icon starts at column 11.
  for (HWND other : WindowSystem().topLevel) {
    if (other == window.handle) break;
    const Window* w = Find(other);
    if (w && w->show == ShowState::kMinimized && w->Visible())
      left += static_cast<int>(w->text.size()) + 3;
  }
  return RECT{left, rows - 1, left + static_cast<int>(window.text.size()) + 2, rows};
}

int ChildIconWidth(const Window& child) {
  int width = static_cast<int>(child.text.size()) + 2;
  if (const Window* parent = Find(child.parent)) width = std::min(width, ClientWidth(*parent));
  return std::max(width, 1);
}

// The result is in the parent's client coordinates, like the rect of a child. Rows are tried from
// the bottom up, each from left to right.
RECT FreeChildIconRect(const Window& child) {
  const Window* parent = Find(child.parent);
  const int width = ChildIconWidth(child);
  if (!parent) return RECT{0, 0, width, 1};
  const int columns = ClientWidth(*parent), rows = ClientHeight(*parent);
  // Icons keep a cell between them, as the top-level ones along the screen do.
  auto takenAt = [&](const RECT& at) -> const Window* {
    for (HWND h : parent->children) {
      const Window* s = Find(h);
      if (!s || s == &child || s->show != ShowState::kMinimized) continue;
      // Right edges are exclusive, and the extra 1 enforces the gap: beside an icon ending at 5,
      // column 5 is refused and 6 accepted. Rows need no gap.
      if (at.top < s->rect.bottom && s->rect.top < at.bottom && at.left < s->rect.right + 1 &&
          s->rect.left < at.right + 1)
        return s;
    }
    return nullptr;
  };
  for (int y = std::max(rows, 1) - 1; y >= 0; --y) {
    for (int x = 0; x == 0 || x + width <= columns;) {
      const RECT at{x, y, x + width, y + 1};
      const Window* taken = takenAt(at);
      if (!taken) return at;
      x = std::max(x + 1, static_cast<int>(taken->rect.right) + 1);
      if (x + width > columns) break;
    }
  }
  // With no free place left, the icon goes to the bottom left corner and may overlap another.
  const int bottom = std::max(rows, 1);
  return RECT{0, bottom - 1, width, bottom};
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (IsEmpty(r)) return RECT{};
  return r;
}

// An empty side is skipped, or its coordinates would stretch the result, for instance towards the
// origin.
RECT Union(const RECT& a, const RECT& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

RECT ScreenRect(const Window& window) {
  if (window.show == ShowState::kMinimized && !window.IsChild()) return IconRect(window);
  RECT r = window.rect;
  if (window.IsChild()) {
    // A child's rect is relative to its parent's client area: {2,1,10,4} in a client starting at
    // (5,3) becomes {7,4,15,7}.
    if (const Window* parent = Find(window.parent)) {
      RECT client = ClientScreenRect(*parent);
      r.left += client.left;
      r.right += client.left;
      r.top += client.top;
      r.bottom += client.top;
    }
  }
  return r;
}

RECT ClientScreenRect(const Window& window) {
  RECT r = ScreenRect(window);
  // A minimized window has a client area of no size, anchored at its icon.
  if (window.show == ShowState::kMinimized) return RECT{r.left, r.top, r.left, r.top};
  return ClientOfWindowRect(window, r);
}

RECT ClientOfWindowRect(const Window& window, RECT r) {
  FrameLayout layout = LayoutOf(window);
  if (layout.frame) {
    r.left += 1;
    r.top += 1;
    r.right -= 1;
    r.bottom -= 1;
  }
  if (layout.menuBar) r.top += 1;
  // A program's window keeps its own scroll bars in its last column and row.
  if (!window.DrawnBySystem()) {
    if (window.style & WS_VSCROLL) r.right -= 1;
    if (window.style & WS_HSCROLL) r.bottom -= 1;
  }
  // A window too small for its frame and bars gets a zero size here, not a negative one.
  r.right = std::max(r.right, r.left);
  r.bottom = std::max(r.bottom, r.top);
  return r;
}

int ClientWidth(const Window& window) {
  RECT r = ClientScreenRect(window);
  return r.right - r.left;
}

int ClientHeight(const Window& window) {
  RECT r = ClientScreenRect(window);
  return r.bottom - r.top;
}

}  // namespace platform::user
