#include "user/size_move.h"

#include <algorithm>

#include "user/geometry.h"
#include "user/input_message.h"
#include "user/paint/paint.h"
#include "user/placement.h"
#include "user/size_limits.h"
#include "user/state.h"
#include "user/window_show.h"

namespace platform::user {
namespace {

// Where a drag begins, in the low four bits of SC_MOVE and SC_SIZE: the caption (the platform's
// hit-test code for it), or an edge numbered as WM_SIZING numbers them.
constexpr WPARAM kCaption = 2;
constexpr WPARAM kDragStartMask = 0x0F;
// The message-filter code the era's moving and sizing loop offers its messages with.
constexpr int kSizeMoveFilter = 4;
enum Edge : WPARAM {
  kNoEdge = 0,
  kLeft = 1,
  kRight = 2,
  kTop = 3,
  kTopLeft = 4,
  kTopRight = 5,
  kBottom = 6,
  kBottomLeft = 7,
  kBottomRight = 8,
};

bool MovesLeft(WPARAM edge) {
  return edge == kLeft || edge == kTopLeft || edge == kBottomLeft;
}
bool MovesRight(WPARAM edge) {
  return edge == kRight || edge == kTopRight || edge == kBottomRight;
}
bool MovesTop(WPARAM edge) {
  return edge == kTop || edge == kTopLeft || edge == kTopRight;
}
bool MovesBottom(WPARAM edge) {
  return edge == kBottom || edge == kBottomLeft || edge == kBottomRight;
}

bool tracking = false;
RECT outline{};

bool CanMove(const Window& w) {
  return LayoutOf(w).caption && w.show == ShowState::kNormal;
}

bool CanSize(const Window& w) {
  return (w.style & WS_THICKFRAME) && w.show == ShowState::kNormal;
}

// The caption's middle, between its boxes: where a move from the keyboard holds the window.
POINT CaptionMiddle(const Window& w) {
  RECT r = ScreenRect(w);
  int left = r.left + 1, right = r.right - 1;
  if (!IsEmpty(SysMenuBoxRect(w))) left = SysMenuBoxRect(w).right;
  if (!IsEmpty(MinBoxRect(w)))
    right = MinBoxRect(w).left;
  else if (!IsEmpty(MaxBoxRect(w)))
    right = MaxBoxRect(w).left;
  return POINT{(left + right) / 2, r.top};
}

// The border a first arrow key chooses for a size from the keyboard, with the pointer on it.
WPARAM EdgeOfKey(WPARAM key, const RECT& r, POINT& pointer) {
  switch (key) {
    case VK_UP:
      pointer = POINT{(r.left + r.right) / 2, r.top};
      return kTop;
    case VK_DOWN:
      pointer = POINT{(r.left + r.right) / 2, r.bottom - 1};
      return kBottom;
    case VK_LEFT:
      pointer = POINT{r.left, (r.top + r.bottom) / 2};
      return kLeft;
    case VK_RIGHT:
      pointer = POINT{r.right - 1, (r.top + r.bottom) / 2};
      return kRight;
    default:
      return kNoEdge;
  }
}

// The rectangle the window would take with the pointer moved from start to now: moved whole, or
// the chosen edges moved, within the tracking sizes.
RECT Tracked(const RECT& from, WPARAM edge, bool move, POINT start, POINT now,
             const MINMAXINFO& limits) {
  int dx = now.x - start.x, dy = now.y - start.y;
  RECT r = from;
  if (move) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
  }
  // A window already larger than the largest size may stay so: a border taken is never made to
  // jump, least of all the caption off the screen.
  auto clampSize = [](int size, int least, int most, int was) {
    return std::max(least, std::min(size, std::max({least, most, was})));
  };
  if (MovesLeft(edge) || MovesRight(edge)) {
    int width = from.right - from.left + (MovesLeft(edge) ? -dx : dx);
    width =
        clampSize(width, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x, from.right - from.left);
    if (MovesLeft(edge))
      r.left = r.right - width;
    else
      r.right = r.left + width;
  }
  if (MovesTop(edge) || MovesBottom(edge)) {
    int height = from.bottom - from.top + (MovesTop(edge) ? -dy : dy);
    height =
        clampSize(height, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y, from.bottom - from.top);
    if (MovesTop(edge))
      r.top = r.bottom - height;
    else
      r.bottom = r.top + height;
  }
  return r;
}

// Where the pointer may go while it holds the window: the screen, or a child's parent's client
// area, so the cell of the caption or border it holds stays where it can be reached.
RECT PointerArea(const Window& w) {
  if (const Window* parent = w.IsChild() ? Find(w.parent) : nullptr) {
    const RECT client = ClientScreenRect(*parent);
    if (!IsEmpty(client)) return client;
  }
  return RECT{0, 0, WindowSystem().screen.Columns(), WindowSystem().screen.Rows()};
}

POINT Inside(POINT p, const RECT& area) {
  return POINT{std::clamp(p.x, area.left, std::max(area.left, area.right - 1)),
               std::clamp(p.y, area.top, std::max(area.top, area.bottom - 1))};
}

POINT Step(POINT p, WPARAM key, const RECT& area) {
  if (key == VK_UP) --p.y;
  if (key == VK_DOWN) ++p.y;
  if (key == VK_LEFT) --p.x;
  if (key == VK_RIGHT) ++p.x;
  return Inside(p, area);
}

// From screen cells to the cells the window's rectangle is kept in.
RECT InOwnCoordinates(const Window& w, RECT r) {
  const Window* parent = w.IsChild() ? Find(w.parent) : nullptr;
  if (!parent) return r;
  const RECT client = ClientScreenRect(*parent);
  return RECT{r.left - client.left, r.top - client.top, r.right - client.left,
              r.bottom - client.top};
}

struct EndTracking {
  ~EndTracking() {
    tracking = false;
    paint::ShowNow();
  }
};

}  // namespace

WPARAM DragCommandAt(const Window& w, int x, int y) {
  if (w.show != ShowState::kNormal) return 0;
  RECT r = ScreenRect(w);
  if (!Contains(r, x, y)) return 0;
  FrameLayout layout = LayoutOf(w);
  bool left = x == r.left, right = x == r.right - 1, top = y == r.top, bottom = y == r.bottom - 1;
  if ((w.style & WS_THICKFRAME) && layout.frame) {
    // The top row is the caption's where there is one: only its corners size from there.
    bool topEdge = top && (!layout.caption || left || right);
    WPARAM edge = topEdge && left    ? kTopLeft
                  : topEdge && right ? kTopRight
                  : bottom && left   ? kBottomLeft
                  : bottom && right  ? kBottomRight
                  : topEdge          ? kTop
                  : bottom           ? kBottom
                  : left             ? kLeft
                  : right            ? kRight
                                     : kNoEdge;
    if (edge != kNoEdge) return SC_SIZE + edge;
  }
  if (layout.caption && top && !left && !right) return SC_MOVE + kCaption;
  return 0;
}

bool SizeMoveOutline(RECT& shown) {
  if (!tracking) return false;
  shown = outline;
  return true;
}

void TrackSizeMove(HWND handle, WPARAM command, POINT pointer) {
  Window* w = Find(handle);
  if (!w || !ReallyVisible(*w) || tracking) return;
  const bool move = (command & kSysCommandMask) == SC_MOVE;
  if (move ? !CanMove(*w) : !CanSize(*w)) return;
  WPARAM edge = move ? kNoEdge : command & kDragStartMask;
  if (edge > kBottomRight) edge = kNoEdge;
  const bool byMouse = (command & kDragStartMask) != 0;
  // The outline is tracked in screen cells, a child's kept to its parent's client area.
  const RECT from = ScreenRect(*w), area = PointerArea(*w);
  POINT start = Inside(byMouse ? pointer : CaptionMiddle(*w), area);
  const MINMAXINFO limits = MinMaxInfoOf(handle);
  if (!(w = Find(handle))) return;

  // The loop reads the queue like any other: the mouse comes to the window through the capture
  // wherever the pointer is, keys through the focus, and whatever else comes (a timer, a paint)
  // is dispatched, so the program goes on meanwhile. A screen that changes size ends it as Escape
  // would, since the outline was drawn on the screen that is gone.
  const int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  tracking = true;
  EndTracking ending;
  SetCapture(handle);
  outline = from;
  POINT now = start;
  bool keep = false;
  for (;;) {
    outline = move || edge != kNoEdge ? Tracked(from, edge, move, start, now, limits) : from;
    paint::ShowNow();
    MSG msg;
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits outside
      break;
    }
    if (WindowSystem().screen.Columns() != columns || WindowSystem().screen.Rows() != rows ||
        !Find(handle))
      break;
    if (CallMsgFilter(&msg, kSizeMoveFilter)) continue;
    if (IsMouseMessage(msg.message)) {
      // A drag's outline follows the pointer while the button is held; a release places it.
      if (byMouse) now = Inside(msg.pt, area);
      if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP ||
          msg.message == WM_MBUTTONUP) {
        keep = true;
        break;
      }
      continue;
    }
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) {
      if (!IsKeyMessage(msg.message)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
      continue;
    }
    const WPARAM key = msg.wParam;
    if (key == VK_RETURN || key == VK_ESCAPE) {
      keep = key == VK_RETURN;
      break;
    }
    if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT) continue;
    if (!move && edge == kNoEdge) {
      edge = EdgeOfKey(key, from, start);
      now = start;
      continue;
    }
    now = Step(now, key, area);
  }
  if (GetCapture() == handle) ReleaseCapture();
  if (!keep) return;
  tracking = false;
  if (move || edge != kNoEdge) {
    RECT placed = Tracked(from, edge, move, start, now, limits);
    if (Window* still = Find(handle); still && !SameRect(placed, from)) {
      ChosenPlace(*still);
      PlaceWindow(*still, InOwnCoordinates(*still, placed));
    }
  }
  // Ended but for Escape, the move places the window as SetWindowPos would, which activates a
  // child in its parent even where it did not move: a document's caption clicked.
  if (const Window* still = Find(handle); still && still->IsChild())
    SendMessage(handle, WM_CHILDACTIVATE, 0, 0);
}

}  // namespace platform::user
