#include "user/geometry.h"

#include <algorithm>
#include <string>

#include "user/state.h"

namespace platform::user {

FrameLayout LayoutOf(const Window& window) {
  FrameLayout layout;
  if (window.IsChild()) return layout;
  DWORD style = window.style;
  layout.frame = HasFrame(style, window.BuiltIn() && window.BuiltIn()->dialogFrame);
  layout.caption = (style & WS_CAPTION) == WS_CAPTION;
  layout.sysMenuBox = layout.caption && (style & WS_SYSMENU);
  layout.minBox = layout.caption && (style & WS_MINIMIZEBOX) && !(style & WS_POPUP);
  layout.maxBox = layout.caption && (style & WS_MAXIMIZEBOX) && !(style & WS_POPUP);
  layout.menuBar = window.menu != nullptr;
  return layout;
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
  int rows = WindowSystem().screen.Rows();
  // Minimized windows line up along the bottom row of the desktop.
  int left = 1;
  for (HWND other : WindowSystem().topLevel) {
    if (other == window.handle) break;
    const Window* w = Find(other);
    if (w && w->show == ShowState::kMinimized && w->Visible())
      left += static_cast<int>(w->text.size()) + 3;
  }
  return RECT{left, rows - 1, left + static_cast<int>(window.text.size()) + 2, rows};
}

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (IsEmpty(r)) return RECT{};
  return r;
}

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
  if (window.show == ShowState::kMinimized && !window.IsChild())
    return RECT{r.left, r.top, r.left, r.top};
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
