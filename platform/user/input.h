// The user's input (input.cpp): display events turned into messages, or handed to an open menu.
#ifndef PLATFORM_USER_INPUT_H
#define PLATFORM_USER_INPUT_H

namespace platform::user {

// Waits for one event from the display, at most timeoutMs (-1: without limit, 0: only what is
// ready), and turns it into messages (or menu actions).
void PumpInput(int timeoutMs = -1);

// What lies under a screen cell as the mouse finds it: the topmost visible top-level window, and
// within a window the deepest visible child (one answering HTTRANSPARENT lets the cell through),
// or the window itself.
struct Window;
Window* TopLevelAt(int x, int y);
Window* ChildAt(Window& parent, int x, int y);

}  // namespace platform::user

#endif
