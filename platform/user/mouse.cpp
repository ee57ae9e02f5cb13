/*
 * Turns pointer events into mouse messages for windows and keeps the mouse capture. Track records
 * the pointer cell and the held buttons in WindowSystem(), which the posting functions read back,
 * so it has to see an event before they do. A window holding the capture is chosen ahead of any
 * other for presses, releases and moves. Without one, a release follows the window that got the
 * press, and a move goes to the window the caller names.
 */
#include "user/mouse.h"

#include <cstdlib>

#include "user/cursors.h"
#include "user/geometry.h"
#include "user/input_message.h"
#include "user/state.h"
#include "user/timers.h"

namespace platform::user::mouse {
namespace {

using display::InputEvent;

// The real API's default, and what GetDoubleClickTime gives.
constexpr uint64_t kDoubleClickMs = 500;

// Buttons come from the recorded state, Shift and Ctrl from the event. Once Track has seen a
// press, its flags include the button itself; after a release they no longer do.
WPARAM KeyFlags(const InputEvent& event) {
  WPARAM flags = 0;
  if (WindowSystem().buttonDown[0]) flags |= MK_LBUTTON;
  if (WindowSystem().buttonDown[1]) flags |= MK_MBUTTON;
  if (WindowSystem().buttonDown[2]) flags |= MK_RBUTTON;
  if (event.shift) flags |= MK_SHIFT;
  if (event.ctrl) flags |= MK_CONTROL;
  return flags;
}

// A captured pointer may lie left of or above the client area. With x 3 and client.left 5 the low
// word is 0xFFFE, which must be read as signed to give -2.
LPARAM ClientPoint(const Window& w, int x, int y) {
  const RECT client = ClientScreenRect(w);
  return MAKELONG(static_cast<WORD>(x - client.left), static_cast<WORD>(y - client.top));
}

UINT ButtonMessage(int button, UINT left, UINT middle, UINT right) {
  return button == 0 ? left : button == 1 ? middle : button == 2 ? right : 0;
}

// The second press of the same button on the same cell of the same window within the time.
bool IsDoubleClick(const Window& target, const InputEvent& event) {
  // A double click cannot begin another: quick presses at 0, 100 and 200 ms give down, double,
  // down.
  const ButtonPress& last = WindowSystem().lastPress;
  return target.windowClass && (target.windowClass->style & CS_DBLCLKS) && !last.wasDouble &&
         last.window == target.handle && last.button == event.button && last.at.x == event.x &&
         last.at.y == event.y && Now() - last.time <= kDoubleClickMs;
}

void PostPress(Window& target, const InputEvent& event) {
  const bool twice = IsDoubleClick(target, event);
  // Replaced only after IsDoubleClick has compared the new press with the old one.
  WindowSystem().lastPress =
      ButtonPress{target.handle, event.button, POINT{event.x, event.y}, Now(), twice};
  const UINT message =
      twice ? ButtonMessage(event.button, WM_LBUTTONDBLCLK, WM_MBUTTONDBLCLK, WM_RBUTTONDBLCLK)
            : ButtonMessage(event.button, WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_RBUTTONDOWN);
  if (!message) return;
  WindowSystem().mouseTarget = target.handle;
  PostInput(target.handle, message, KeyFlags(event), ClientPoint(target, event.x, event.y));
}

Window* Captured() {
  // A handle that no longer finds a window is dropped, so it cannot go on swallowing presses.
  Window* w = Find(WindowSystem().capture);
  if (!w) WindowSystem().capture = nullptr;
  return w;
}

}  // namespace

void Track(const InputEvent& event) {
  WindowSystem().cursor = ClippedPointer(POINT{event.x, event.y});
  // Also keeps the index within buttonDown.
  if (event.button < 0 || event.button > 2) return;
  if (event.type == InputEvent::Type::kMouseDown) WindowSystem().buttonDown[event.button] = true;
  if (event.type == InputEvent::Type::kMouseUp) WindowSystem().buttonDown[event.button] = false;
}

// True means the press is used up, even if nothing was posted.
bool PressToCapture(const InputEvent& event) {
  Window* captured = Captured();
  if (!captured) return false;
  // Held, but disabled (its dialog under a message box, say): like any disabled window it gets
  // nothing, and the press goes nowhere else either.
  if (TakesInput(*captured)) PostPress(*captured, event);
  return true;
}

void Press(Window& target, const InputEvent& event) {
  PostPress(target, event);
}

void Release(const InputEvent& event) {
  Window* target = Captured();
  if (!target) target = Find(WindowSystem().mouseTarget);
  // Forgotten even when the capture takes the release, so a later one cannot reach a stale target.
  WindowSystem().mouseTarget = nullptr;
  if (!target || !TakesInput(*target)) return;
  const UINT message = ButtonMessage(event.button, WM_LBUTTONUP, WM_MBUTTONUP, WM_RBUTTONUP);
  if (message)
    PostInput(target->handle, message, KeyFlags(event), ClientPoint(*target, event.x, event.y));
}

void Move(const InputEvent& event, Window* under) {
  Window* target = Captured();
  if (!target) target = under;
  if (!target || !TakesInput(*target)) return;
  const LPARAM at = ClientPoint(*target, event.x, event.y);
  // Motion not yet taken is replaced, not added to: the queue holds where the pointer is now.
  auto& queue = WindowSystem().queue;
  // Only the newest message may be replaced, which keeps motion in order with clicks: move, down,
  // move, move leaves move, down, move.
  if (!queue.empty() && queue.back().message == WM_MOUSEMOVE &&
      queue.back().hwnd == target->handle) {
    queue.back().wParam = KeyFlags(event);
    queue.back().lParam = at;
    queue.back().time = static_cast<DWORD>(Now());
    queue.back().pt = WindowSystem().cursor;
    return;
  }
  PostInput(target->handle, WM_MOUSEMOVE, KeyFlags(event), at);
}

}  // namespace platform::user::mouse

using namespace platform::user;

extern "C" {

HWND WINAPI SetCapture(HWND window) {
  Window* w = Find(window);
  HWND previous = Find(WindowSystem().capture) ? WindowSystem().capture : nullptr;
  if (!w) return previous;
  // Stored before the old holder is told, so its handler already sees the new one through
  // GetCapture.
  WindowSystem().capture = window;
  if (previous && previous != window)
    SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
  return previous;
}

BOOL WINAPI ReleaseCapture(void) {
  HWND previous = Find(WindowSystem().capture) ? WindowSystem().capture : nullptr;
  // Cleared first: a handler that calls ReleaseCapture again finds no holder and is not sent a
  // second message.
  WindowSystem().capture = nullptr;
  if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture(void) {
  return Find(WindowSystem().capture) ? WindowSystem().capture : nullptr;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = WindowSystem().cursor;
  return TRUE;
}

UINT WINAPI GetDoubleClickTime(void) {
  return static_cast<UINT>(platform::user::mouse::kDoubleClickMs);
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
  Window* w = Find(window);
  if (!w || !point) return FALSE;
  const RECT client = ClientScreenRect(*w);
  point->x += client.left;
  point->y += client.top;
  return TRUE;
}

// The inverse of ClientToScreen: with the client at (10, 4), screen (12, 7) becomes (2, 3).
BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
  Window* w = Find(window);
  if (!w || !point) return FALSE;
  const RECT client = ClientScreenRect(*w);
  point->x -= client.left;
  point->y -= client.top;
  return TRUE;
}

}  // extern "C"
