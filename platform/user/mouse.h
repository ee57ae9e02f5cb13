// The mouse over client areas (mouse.cpp): button and motion messages with their MK_ flags,
// double clicks for classes that ask for them, and the capture. input.cpp hands it what falls
// in a client area or goes to the capture.
#ifndef PLATFORM_USER_MOUSE_H
#define PLATFORM_USER_MOUSE_H

#include "display/driver.h"
#include "user/window.h"

namespace platform::user::mouse {

// Every report updates where the pointer is and which buttons are down.
void Track(const display::InputEvent& event);
// A press while a window has the capture goes to it, wherever it falls, unless it takes no input
// now: true when a window has the capture.
bool PressToCapture(const display::InputEvent& event);
// A press on a window's client area.
void Press(Window& target, const display::InputEvent& event);
void Release(const display::InputEvent& event);
void Move(const display::InputEvent& event, Window* under);

}  // namespace platform::user::mouse

#endif
