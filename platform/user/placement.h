// Where a top-level window goes when the screen changes size (placement.cpp), by how its place was
// chosen (Window::placement).
#ifndef PLATFORM_USER_PLACEMENT_H
#define PLATFORM_USER_PLACEMENT_H

#include <windows.h>

#include "user/window.h"

namespace platform::user {

// The rectangle the window takes in its normal state on a screen of columns x rows, from the one it
// has now (normal). Its owner, if it follows one, is placed already.
RECT PlacedOnScreen(const Window& window, const RECT& normal, int columns, int rows);
// The program or the user placed the window: from now on a new screen keeps it where it is.
void ChosenPlace(Window& window);

}  // namespace platform::user

#endif
