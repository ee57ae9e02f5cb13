// The program's caret: one for the whole system, made by a window (usually as it takes the
// focus) and shown by the screen composer as the display's cursor at its cell. A call naming a
// window other than the caret's, or made with no caret, changes nothing.
#include "user/caret.h"

#include <windows.h>

#include <algorithm>

#include "user/paint/paint.h"
#include "user/state.h"
#include "user/window.h"

namespace platform::user {
namespace {

void ShowCaretChange() {
  if (const Window* w = Find(WindowSystem().caret.owner)) paint::ShowNow(*w);
}

// The caret a call may change: there is one, and window is its own or none.
State::Caret* CaretFor(HWND window) {
  State::Caret& caret = WindowSystem().caret;
  if (!caret.owner || (window && window != caret.owner)) return nullptr;
  return &caret;
}

}  // namespace

void CaretFocusMoved(HWND from, HWND to) {
  const HWND owner = WindowSystem().caret.owner;
  if (owner && (owner == from || owner == to)) ShowCaretChange();
}

void ForgetCaretOf(HWND window) {
  if (WindowSystem().caret.owner == window) WindowSystem().caret = State::Caret{};
}

bool ProgramCaret(int& x, int& y, display::Surface::CursorShape& shape) {
  const State::Caret& caret = WindowSystem().caret;
  const Window* owner = Find(caret.owner);
  if (!owner || caret.hidden > 0 || WindowSystem().focus != caret.owner || !ReallyVisible(*owner))
    return false;
  const RECT client = ClientScreenRect(*owner);
  x = client.left + caret.at.x;
  y = client.top + caret.at.y;
  shape = caret.width >= 1 ? display::Surface::CursorShape::kBlock
                           : display::Surface::CursorShape::kBar;
  return Contains(client, x, y);
}

}  // namespace platform::user

using platform::user::CaretFor;
using platform::user::WindowSystem;

extern "C" {

void WINAPI CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
  if (!platform::user::Find(window)) return;
  DestroyCaret();
  // A bitmap's caret is as wide as a cell at least: a block.
  WindowSystem().caret = {window, bitmap ? 1 : std::max(width, 0), height, POINT{0, 0}, 1};
}

void WINAPI DestroyCaret(void) {
  if (!WindowSystem().caret.owner) return;
  platform::user::ShowCaretChange();
  WindowSystem().caret = {};
}

void WINAPI SetCaretPos(int x, int y) {
  platform::user::State::Caret* caret = CaretFor(nullptr);
  if (!caret) return;
  caret->at = POINT{x, y};
  platform::user::ShowCaretChange();
}

void WINAPI GetCaretPos(LPPOINT point) {
  if (point) *point = WindowSystem().caret.at;
}

void WINAPI HideCaret(HWND window) {
  platform::user::State::Caret* caret = CaretFor(window);
  if (!caret) return;
  if (caret->hidden++ == 0) platform::user::ShowCaretChange();
}

void WINAPI ShowCaret(HWND window) {
  platform::user::State::Caret* caret = CaretFor(window);
  if (!caret || caret->hidden == 0) return;
  if (--caret->hidden == 0) platform::user::ShowCaretChange();
}

void WINAPI SetCaretBlinkTime(UINT milliseconds) {
  WindowSystem().caretBlinkTime = milliseconds;
}

UINT WINAPI GetCaretBlinkTime(void) {
  return WindowSystem().caretBlinkTime;
}

}  // extern "C"
