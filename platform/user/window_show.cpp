// Showing, placing and sizing windows: show states (normal, minimized, maximized), moves and
// size changes with the WM_SIZE and repainting they bring, the screen changing size, enabling.
#include <algorithm>

#include "display/driver.h"
#include "user/desktop_window.h"
#include "user/activation.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/placement.h"
#include "user/size_limits.h"
#include "user/state.h"
#include "user/window_show.h"

namespace platform::user {

// Resizing keeps the cells that both sizes share, and an unchanged size returns early, so callers
// may call this freely after any change of rectangle.
void ResizeBuffer(Window& window) {
  // The system's classes are drawn from their state, so a control far larger than the screen
  // holds no cells at all.
  const bool painted = !window.DrawnBySystem();
  const int width = painted ? ClientWidth(window) : 0, height = painted ? ClientHeight(window) : 0;
  display::Surface& buffer = window.buffer;
  if (buffer.Columns() == width && buffer.Rows() == height) return;
  // The old cells are copied before Resize and the overlap is put back after it: going from 10x5
  // to 12x4 carries over 10x4 cells.
  display::Surface old = buffer;
  buffer.Resize(width, height);
  for (int y = 0; y < std::min(height, old.Rows()); ++y)
    for (int x = 0; x < std::min(width, old.Columns()); ++x) buffer.At(x, y) = old.At(x, y);
}

namespace {

// Width goes in the low word and height in the high word, 16 bits each: 80 by 25 gives 0x00190050.
LPARAM SizeParam(const Window& window) {
  return MAKELONG(ClientWidth(window), ClientHeight(window));
}

WPARAM SizeType(const Window& window) {
  switch (window.show) {
    case ShowState::kMinimized:
      return SIZE_MINIMIZED;
    case ShowState::kMaximized:
      return SIZE_MAXIMIZED;
    default:
      return SIZE_RESTORED;
  }
}

// Turns the position and size from the window's limits into edges: position (-1, -1) with size 82
// by 27 gives right 81 and bottom 26.
RECT MaximizedRect(HWND handle) {
  MINMAXINFO info = MinMaxInfoOf(handle);
  return RECT{info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxPosition.x + info.ptMaxSize.x,
              info.ptMaxPosition.y + info.ptMaxSize.y};
}

}  // namespace

// Both client areas are taken in screen coordinates and subtracted: a child's at (12, 7) inside a
// parent's at (10, 5) gives (2, 2). A top-level window keeps its screen position.
POINT ClientOrigin(const Window& window) {
  RECT client = ClientScreenRect(window);
  POINT origin{client.left, client.top};
  if (const Window* parent = window.IsChild() ? Find(window.parent) : nullptr) {
    RECT inside = ClientScreenRect(*parent);
    origin.x -= inside.left;
    origin.y -= inside.top;
  }
  return origin;
}

// The handle is saved first because the WM_MOVE handler may destroy the window; the closing lookup
// tells the caller whether it may go on.
bool SendMoveFrom(Window& window, POINT oldOrigin) {
  HWND handle = window.handle;
  POINT origin = ClientOrigin(window);
  if (origin.x != oldOrigin.x || origin.y != oldOrigin.y)
    SendMessage(handle, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
  return Find(handle) != nullptr;
}

bool SendSizeAndMove(Window& window) {
  HWND handle = window.handle;
  // Cleared before sending, so a ShowWindow called from the WM_SIZE handler does not send the pair
  // a second time.
  window.sizeUnsent = false;
  SendMessage(handle, WM_SIZE, SizeType(window), SizeParam(window));
  if (!Find(handle)) return false;
  // Read after WM_SIZE, so a move made by that handler is already counted.
  POINT origin = ClientOrigin(window);
  SendMessage(handle, WM_MOVE, 0, MAKELONG(origin.x, origin.y));
  return Find(handle) != nullptr;
}

void PlaceWindow(Window& window, const RECT& rect) {
  // The old client size and origin have to be measured before the rectangle is replaced, since
  // both are worked out from the window's present state.
  int oldWidth = ClientWidth(window), oldHeight = ClientHeight(window);
  POINT oldOrigin = ClientOrigin(window);
  window.rect = rect;
  // WM_MOVE before WM_SIZE, as a window moved and sized at once hears of it.
  if (!SendMoveFrom(window, oldOrigin)) return;
  ClientChanged(window, oldWidth, oldHeight);
}

// An unchanged client size ends here with no WM_SIZE and no repainting. Otherwise the buffer is
// resized first, so a handler that paints during WM_SIZE finds the new cells.
void ClientChanged(Window& window, int oldWidth, int oldHeight) {
  int width = ClientWidth(window), height = ClientHeight(window);
  if (width == oldWidth && height == oldHeight) return;
  ResizeBuffer(window);
  UINT classStyle = window.windowClass ? window.windowClass->style : 0;
  bool whole = ((classStyle & CS_HREDRAW) && width != oldWidth) ||
               ((classStyle & CS_VREDRAW) && height != oldHeight);
  if (whole) {
    paint::InvalidateClient(window, nullptr, true);
  } else {
    // Without a full redraw only the gained strips are invalidated: growing from 10x5 to 12x6
    // gives columns 10 to 11 over the full height and row 5 over the full width. A side that
    // shrank has its edges reversed and adds nothing.
    RECT right{oldWidth, 0, width, height}, below{0, oldHeight, width, height};
    if (!IsEmpty(right)) paint::InvalidateClient(window, &right, true);
    if (!IsEmpty(below)) paint::InvalidateClient(window, &below, true);
  }
  SendMessage(window.handle, WM_SIZE, SizeType(window), SizeParam(window));
}

// With 20 columns and icons 8 wide, the first two stand at x 0 and 9; the third would end at 26,
// so it starts the next row up at x 0.
int ArrangeChildIcons(Window& parent) {
  // A height of at least 1 keeps the first row from being negative when the client area has no
  // rows.
  const int columns = ClientWidth(parent), bottom = std::max(ClientHeight(parent), 1);
  int x = 0, y = bottom - 1;
  bool any = false;
  // Works on a copy of the list, because placing an icon sends messages whose handlers may create
  // or destroy children.
  for (HWND h : std::vector<HWND>(parent.children)) {
    Window* icon = Find(h);
    if (!icon || icon->show != ShowState::kMinimized) continue;
    const int width = ChildIconWidth(*icon);
    // An icon wider than the whole area stays at x 0, since only a row that already holds
    // something is wrapped.
    if (x > 0 && x + width > columns) {
      x = 0;
      // Rows stop at the top, so icons that no longer fit are laid over those in row 0.
      y = std::max(y - 1, 0);
    }
    any = true;
    if (!SameRect(icon->rect, RECT{x, y, x + width, y + 1}))
      PlaceWindow(*icon, RECT{x, y, x + width, y + 1});
    x += width + 1;
  }
  return any ? 1 : 0;
}

void ScreenResized() {
  display::Driver* driver = display::GetDriver();
  if (!driver) return;
  // The stored screen size changes first, because the desktop and the placements below are worked
  // out from it.
  WindowSystem().screen.Resize(driver->Columns(), driver->Rows());
  FitDesktopToScreen();
  const int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  // Owners first: a dialog is placed again over where its owner has gone.
  std::vector<HWND> order;
  // The first pass gathers the windows not placed over an owner, the second those that are. Only
  // handles are kept, as the messages sent while placing may destroy windows later in the list.
  for (bool followers : {false, true})
    for (HWND h : WindowSystem().topLevel)
      if (Window* w = Find(h); w && (w->placement == Placement::kOverOwner) == followers)
        order.push_back(h);
  for (HWND h : order) {
    Window* w = Find(h);
    if (!w) continue;
    const bool normal = w->show == ShowState::kNormal;
    // For a minimized or maximized window it is the rectangle it will return to that is fitted, so
    // restoring it later also lands on the new screen.
    RECT placed = PlacedOnScreen(*w, normal ? w->rect : w->restoreRect, columns, rows);
    if (!normal) w->restoreRect = placed;
    if (w->show == ShowState::kMaximized) {
      PlaceWindow(*w, MaximizedRect(h));
    } else if (normal && !SameRect(placed, w->rect)) {
      PlaceWindow(*w, placed);
    }
  }
  paint::InvalidateAll();
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

// The result is whether the window was visible before the call, not whether the command worked.
// Messages sent on the way may destroy the window, so it is looked up again after them before more
// is done with it.
BOOL WINAPI ShowWindow(HWND handle, int command) {
  Window* w = Find(handle);
  if (!w || handle == WindowSystem().desktop)
    return FALSE;  // the desktop stays shown, behind every window
  BOOL wasVisible = w->Visible();
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    // Must be asked before the style bit is cleared, as afterwards the answer would be no and the
    // screen would not be told what has gone.
    bool wasShown = ReallyVisible(*w);
    w->style &= ~WS_VISIBLE;
    PassFocusOnFrom(handle);
    SendMessage(handle, WM_SHOWWINDOW, FALSE, 0);
    if (!w->IsChild()) ActivateNextAfter(handle);
    paint::ShowNow(wasShown);
    return TRUE;
  }
  w->style |= WS_VISIBLE;
  if (!wasVisible) SendMessage(handle, WM_SHOWWINDOW, TRUE, 0);
  if (!Find(handle)) return wasVisible;
  bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                  command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  // A child is activated in its parent (WM_CHILDACTIVATE) by a command that activates and
  // changes its state.
  bool childActivate = false;
  // Commands such as SW_SHOW and SW_SHOWNA name no state, so they leave the window minimized,
  // maximized or normal as it is.
  ShowState target = w->show;
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      target = ShowState::kMinimized;
      break;
    case SW_SHOWMAXIMIZED:
      target = ShowState::kMaximized;
      break;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
      target = ShowState::kNormal;
      break;
    case SW_RESTORE:
      // A window minimized while maximized returns to maximized, and a second SW_RESTORE then
      // makes it normal.
      target = w->show == ShowState::kMinimized && w->restoreMaximized ? ShowState::kMaximized
                                                                       : ShowState::kNormal;
      break;
    default:
      break;
  }
  if (target != w->show) {
    childActivate = activate;
    // Saved only when leaving the normal state, so going from normal to maximized to minimized
    // still remembers the normal rectangle.
    if (w->show == ShowState::kNormal) w->restoreRect = w->rect;
    if (target == ShowState::kMinimized) w->restoreMaximized = w->show == ShowState::kMaximized;
    ShowState old = w->show;
    POINT oldOrigin = ClientOrigin(*w);
    // The limits are asked for while the old state still holds. The program may answer by
    // destroying the window, hence the new lookup that follows.
    RECT rect = target == ShowState::kMaximized ? MaximizedRect(handle) : w->restoreRect;
    if (!(w = Find(handle))) return wasVisible;
    w->show = target;
    if (target == ShowState::kMinimized) {
      // A child's icon takes up a real place in its parent, while a top-level window keeps its
      // rectangle here.
      if (w->IsChild()) w->rect = FreeChildIconRect(*w);
      // A child made an icon leaves the focus with its parent, as a child hidden does; a
      // top-level window's goes with the activation.
      if (w->IsChild() && IsDescendant(WindowSystem().focus, handle))
        SetFocus(w->parent);
      else
        LoseFocusInside(handle);
      if (!(w = Find(handle))) return wasVisible;
      // An icon holds no cells; the buffer is made anew when the window comes back.
      w->buffer.Resize(0, 0);
      if (!SendMoveFrom(*w, oldOrigin)) return wasVisible;
      SendMessage(handle, WM_SIZE, SIZE_MINIMIZED, 0);
    } else {
      // PlaceWindow would not do for an icon: the state is already changed, so a top-level window
      // returning to the same rectangle would show no difference in size and get neither cells nor
      // WM_SIZE.
      if (old == ShowState::kMinimized) {
        // Coming back from an icon: everything is new.
        w->rect = rect;
        ResizeBuffer(*w);
        if (!SendMoveFrom(*w, oldOrigin)) return wasVisible;
        paint::InvalidateClient(*w, nullptr, true);
        SendMessage(handle, WM_SIZE, SizeType(*w), SizeParam(*w));
      } else {
        PlaceWindow(*w, rect);
      }
    }
  }
  if (!Find(handle)) return wasVisible;
  // An overlapped window gets its first WM_SIZE and WM_MOVE here, put off from CreateWindow until
  // it is first shown.
  if (w->sizeUnsent && !SendSizeAndMove(*w)) return wasVisible;
  if (!wasVisible) {
    paint::InvalidateClient(*w, nullptr, true);
    for (HWND child : w->children)
      if (Window* c = Find(child)) paint::InvalidateClient(*c, nullptr, true);
  }
  // A child hears of activation only when its state changed, whereas a top-level window is
  // activated by each activating command, even one that changes nothing.
  if (w->IsChild()) {
    if (childActivate) SendMessage(handle, WM_CHILDACTIVATE, 0, 0);
  } else if (activate) {
    Activate(handle);
  }
  return wasVisible;
}

UINT WINAPI ArrangeIconicWindows(HWND handle) {
  Window* parent = Find(handle);
  if (!parent) return 0;
  if (handle == WindowSystem().desktop) {
    // The screen's icons are kept in a row already; say whether there is one.
    for (HWND h : WindowSystem().topLevel)
      if (const Window* w = Find(h); w && w->show == ShowState::kMinimized) return 1;
    return 0;
  }
  return static_cast<UINT>(ArrangeChildIcons(*parent));
}

// Asks more than the window's own WS_VISIBLE bit: a child of a hidden parent does not count as
// visible.
BOOL WINAPI IsWindowVisible(HWND handle) {
  Window* w = Find(handle);
  return w && ReallyVisible(*w);
}

BOOL WINAPI IsIconic(HWND handle) {
  Window* w = Find(handle);
  return w && w->show == ShowState::kMinimized;
}

BOOL WINAPI IsZoomed(HWND handle) {
  Window* w = Find(handle);
  return w && w->show == ShowState::kMaximized;
}

// Returns whether the window was disabled before, so a caller can put the old state back.
BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
  Window* w = Find(handle);
  if (!w || handle == WindowSystem().desktop) return FALSE;
  BOOL wasDisabled = !w->Enabled();
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // Only a real change is announced. The negation also turns any nonzero enable into the same
  // value: enabling an enabled window compares 0 with 0 and sends nothing.
  if (wasDisabled != !enable) {
    if (!enable) LoseFocusInside(handle);
    SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND handle) {
  Window* w = Find(handle);
  return w && w->Enabled();
}

// The left and top edges stay 0, so right and bottom are the client's width and height. An unknown
// handle leaves an empty rectangle.
BOOL WINAPI GetClientRect(HWND handle, LPRECT rect) {
  if (!rect) return FALSE;
  *rect = RECT{};
  Window* w = Find(handle);
  if (!w) return FALSE;
  rect->right = ClientWidth(*w);
  rect->bottom = ClientHeight(*w);
  return TRUE;
}

// A frame takes one cell on each side and a menu bar one row more: a client area of (0, 0, 40, 10)
// with both becomes (-1, -2, 41, 11).
BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
  if (!rect) return FALSE;
  const FrameLayout layout = LayoutOfStyle(style, false, menu != FALSE);
  if (layout.frame) {
    rect->left -= 1;
    rect->top -= 1;
    rect->right += 1;
    rect->bottom += 1;
  }
  if (layout.menuBar) rect->top -= 1;
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND handle, LPRECT rect) {
  if (!rect) return FALSE;
  *rect = RECT{};
  Window* w = Find(handle);
  if (!w) return FALSE;
  *rect = ScreenRect(*w);
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(handle);
  if (!w || handle == WindowSystem().desktop) return FALSE;  // the desktop stays the screen's size
  if (!w->IsChild()) ChosenPlace(*w);
  // A minimized or maximized top-level window does not move now; the rectangle is kept for when it
  // is restored. Children are moved in any state.
  if (w->show != ShowState::kNormal && !w->IsChild()) {
    w->restoreRect = RECT{x, y, x + width, y + height};
    return TRUE;
  }
  PlaceWindow(*w, RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)});
  // The handle is checked again because the messages sent by PlaceWindow may have destroyed the
  // window.
  if (repaint && Find(handle)) paint::InvalidateClient(*w, nullptr, true);
  return TRUE;
}

}  // extern "C"
