// The message queue (message_queue.cpp): what the input layer posts, beside the API's own calls.
#ifndef PLATFORM_USER_MESSAGE_QUEUE_H
#define PLATFORM_USER_MESSAGE_QUEUE_H

#include <windows.h>

namespace platform::user {

// Posts a message of the user's input, stamped with its time and with the pointer's screen cell
// (MSG's pt), which a modal loop holding the capture reads wherever the pointer is.
BOOL PostInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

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
