// The user's input (input.cpp): display events turned into messages, or handed to an open menu.
#ifndef PLATFORM_USER_INPUT_H
#define PLATFORM_USER_INPUT_H

namespace platform::user {

// Waits for one event from the display, at most timeoutMs (-1: without limit, 0: only what is
// ready), and turns it into messages (or menu actions).
void PumpInput(int timeoutMs = -1);
// Turns one event that has already arrived into messages, waiting for nothing; false when none
// had.
bool PumpArrivedInput();

}  // namespace platform::user

#endif
