// Messages of the user's input: how the input layer posts them into the queue, what a key
// message's lParam carries, and how a modal loop tells them from the rest. A header of its own
// below input and the queue, which reads input.
#ifndef PLATFORM_USER_INPUT_MESSAGE_H
#define PLATFORM_USER_INPUT_MESSAGE_H

#include <windows.h>

#include "user/state.h"
#include "user/timers.h"

namespace platform::user {

// The context code of a key message's lParam: the key was pressed while Alt was held. (The
// character travels in the bits where the real system keeps the scan code, for TranslateMessage.)
inline constexpr LPARAM kAltContextBit = 1L << 29;

// Posts a message of the user's input, stamped with its time and with the pointer's screen cell
// (MSG's pt), which a modal loop holding the capture reads wherever the pointer is.
inline BOOL PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !Find(window)) return FALSE;
  WindowSystem().queue.push_back(
      MSG{window, message, wParam, lParam, static_cast<DWORD>(Now()), WindowSystem().cursor});
  return TRUE;
}

// The messages a modal loop takes for itself: the mouse's (from WM_MOUSEMOVE to the last button
// message) and the keyboard's.
inline bool IsMouseMessage(UINT message) {
  return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}
inline bool IsKeyMessage(UINT message) {
  return message >= WM_KEYDOWN && message <= WM_SYSCHAR;
}

}  // namespace platform::user

#endif
