// The system's cursors and the pointer's state. Each cursor stands for a shape of the display's;
// the display is told the shape whenever SetCursor or ShowCursor changes what shows.
#include "user/cursors.h"

#include <algorithm>
#include <iterator>

#include "display/driver.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/scroll_bars.h"
#include "user/size_move.h"
#include "user/state.h"

namespace platform::user {
namespace {

using display::Pointer;

struct StockCursor {
  int id;
  Pointer shape;
};
constexpr StockCursor kStock[] = {
    {32512, Pointer::kArrow},  {32513, Pointer::kText},     {32514, Pointer::kWait},
    {32515, Pointer::kCross},  {32516, Pointer::kUpArrow},  {32640, Pointer::kMove},
    {32641, Pointer::kIcon},   {32642, Pointer::kSizeNwse}, {32643, Pointer::kSizeNesw},
    {32644, Pointer::kSizeWe}, {32645, Pointer::kSizeNs},
};
// Only their addresses are used: one handle a stock cursor.
char stockHandles[std::size(kStock)];

// The handle is the address of the slot in stockHandles with the same index as the id's entry in
// kStock, so equal ids give equal handles and TellDisplay can find the shape again by comparing
// addresses. An id outside the table gives nullptr.
HCURSOR Stock(int id) {
  for (size_t i = 0; i < std::size(kStock); ++i)
    if (kStock[i].id == id) return reinterpret_cast<HCURSOR>(&stockHandles[i]);
  return nullptr;
}

// Works out the shape afresh from the shared state, so callers change pointer or pointerCount
// first. A handle that matches no stock slot leaves the arrow. The count is tested last because a
// negative one hides the pointer whatever cursor is set.
void TellDisplay() {
  display::Driver* driver = display::GetDriver();
  if (!driver) return;
  Pointer shape = Pointer::kArrow;
  for (size_t i = 0; i < std::size(kStock); ++i)
    if (WindowSystem().pointer == reinterpret_cast<HCURSOR>(&stockHandles[i]))
      shape = kStock[i].shape;
  if (WindowSystem().pointerCount < 0) shape = Pointer::kHidden;
  driver->SetPointer(shape);
}

}  // namespace

int FrameHitCode(const Window& window, int x, int y) {
  if (Contains(ClientScreenRect(window), x, y)) return HTCLIENT;
  if (Contains(SysMenuBoxRect(window), x, y)) return HTSYSMENU;
  if (Contains(MinBoxRect(window), x, y)) return HTREDUCE;
  if (Contains(MaxBoxRect(window), x, y)) return HTZOOM;
  if (Contains(MenuBarRect(window), x, y)) return HTMENU;
  // The size and move areas come from the same function that serves dragging, so the code reported
  // for a cell agrees with the drag it would start.
  const WPARAM drag = DragCommandAt(window, x, y);
  // The low four bits number the edge in the order of the hit codes from HTLEFT (10) on: SC_SIZE +
  // 4 gives 10 - 1 + 4 = 13, HTTOPLEFT.
  if ((drag & 0xFFF0) == SC_SIZE) return HTLEFT - 1 + static_cast<int>(drag & 0x0F);
  if ((drag & 0xFFF0) == SC_MOVE) return HTCAPTION;
  if (Contains(WindowBarRect(window, true), x, y)) return HTVSCROLL;
  if (Contains(WindowBarRect(window, false), x, y)) return HTHSCROLL;
  return HTBORDER;
}

int HitCode(const Window& window, int x, int y) {
  if (!Contains(ScreenRect(window), x, y)) return HTNOWHERE;
  if (window.show == ShowState::kMinimized) return HTCAPTION;
  return FrameHitCode(window, x, y);
}

void AskForCursor(HWND window, int hitCode, UINT mouseMessage) {
  if (!Find(window)) return;
  SendMessage(window, WM_SETCURSOR, handles::Number(window),
              MAKELONG(static_cast<WORD>(hitCode), mouseMessage));
}

LRESULT DefaultSetCursor(HWND window, LPARAM lParam) {
  Window* w = Find(window);
  if (!w) return FALSE;
  // A nonzero answer from the parent ends the matter. The parent gets its own handle in wParam but
  // the same lParam, so the hit code still describes the child.
  if (w->IsChild() && Find(w->parent) &&
      SendMessage(w->parent, WM_SETCURSOR, handles::Number(w->parent), lParam))
    return TRUE;
  const auto hit = static_cast<short>(LOWORD(lParam));
  int shape = 32512;
  switch (hit) {
    case HTCLIENT:
      // Looked up again because the message to the parent ran other code, which may have destroyed
      // this window.
      if (w = Find(window); w && w->windowClass && w->windowClass->cursor) {
        SetCursor(w->windowClass->cursor);
        return TRUE;
      }
      return FALSE;
    case HTLEFT:
    case HTRIGHT:
      shape = 32644;
      break;
    case HTTOP:
    case HTBOTTOM:
      shape = 32645;
      break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
      shape = 32642;
      break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
      shape = 32643;
      break;
    default:
      break;
  }
  SetCursor(Stock(shape));
  return hit != HTCLIENT;
}

// The right and bottom edges are exclusive: a clip from 10 to 20 allows 10 to 19. The inner max
// keeps the upper bound from falling below the lower, which std::clamp requires, so an empty clip
// from 10 to 10 pins the pointer at 10.
POINT ClippedPointer(POINT at) {
  if (!WindowSystem().pointerClipped) return at;
  const RECT& r = WindowSystem().pointerClip;
  return POINT{std::clamp(at.x, r.left, std::max(r.left, r.right - 1)),
               std::clamp(at.y, r.top, std::max(r.top, r.bottom - 1))};
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name) {
  // Only the system's cursors exist; a program brings none of its own.
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  return Stock(static_cast<int>(reinterpret_cast<uintptr_t>(name)));
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR previous = WindowSystem().pointer;
  WindowSystem().pointer = cursor;
  if (previous != cursor) TellDisplay();
  return previous;
}

HCURSOR WINAPI GetCursor(void) {
  return WindowSystem().pointer;
}

int WINAPI ShowCursor(BOOL show) {
  // The pointer shows from 0 up, so visibility changes only between -1 and 0. Steps from 1 to 0 or
  // from -2 to -1 also reach the display, which is then told the same shape again.
  const int count = WindowSystem().pointerCount += show ? 1 : -1;
  if (count == 0 || count == -1) TellDisplay();
  return count;
}

void WINAPI SetCursorPos(int x, int y) {
  WindowSystem().cursor = ClippedPointer(POINT{x, y});
}

void WINAPI ClipCursor(const RECT* rect) {
  WindowSystem().pointerClipped = rect != nullptr;
  if (rect) WindowSystem().pointerClip = *rect;
  // The new clip must be stored before this, since ClippedPointer reads it; a pointer left outside
  // moves to the nearest allowed cell at once.
  WindowSystem().cursor = ClippedPointer(WindowSystem().cursor);
}

}  // extern "C"
