// The user's input (input.cpp): display events turned into messages, or handed to an open menu.
#ifndef PLATFORM_USER_INPUT_H
#define PLATFORM_USER_INPUT_H

namespace platform::user {

// Waits for one event from the display, at most timeoutMs (-1: without limit, 0: only what is
// ready), and turns it into messages (or menu actions).
void PumpInput(int timeoutMs = -1);
// The same for an event that has come already, with no time passing: what a timer's message
// waits behind.
void PumpReadyInput();

}  // namespace platform::user

#endif
