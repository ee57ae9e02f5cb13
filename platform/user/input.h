// The user's input (input.cpp): the one place where the display's events enter, turned into queued
// messages; Ctrl+C, the hang-up and the screen's new size are handled here. Modal loops read the
// messages from the queue, never the display.
#ifndef PLATFORM_USER_INPUT_H
#define PLATFORM_USER_INPUT_H

namespace platform::user {

// Waits for one event from the display, at most timeoutMs (-1: without limit, 0: only what is
// ready), and turns it into messages.
void PumpInput(int timeoutMs = -1);
// Turns one event that has already arrived into messages, waiting for nothing; false when none
// had.
bool PumpArrivedInput();

// What lies under a screen cell as the mouse finds it: the topmost visible top-level window, and
// within a window the deepest visible child (one answering HTTRANSPARENT lets the cell through),
// or the window itself.
struct Window;
Window* TopLevelAt(int x, int y);
Window* ChildAt(Window& parent, int x, int y);

}  // namespace platform::user

#endif
