// Activation and focus (activation.cpp): which top-level window is active and on top, and which
// window takes the keys.
#ifndef PLATFORM_USER_ACTIVATION_H
#define PLATFORM_USER_ACTIVATION_H

#include <windows.h>

namespace platform::user {

// Raises the window's top-level window over the others (its owned windows above it), makes it
// active and gives it or its saved control the focus.
void Activate(HWND window);
// When the window going away or hidden was the active one: activates its owner, or else the
// topmost visible window, passing over any that takes no input.
void ActivateNextAfter(HWND gone);
// Takes the focus away when it is inside the window.
void LoseFocusInside(HWND window);
// For a window hidden or going: a child holding the focus, itself or in a window inside it,
// hands it to its parent, so the keys still go somewhere; a top-level window's is taken away.
void PassFocusOnFrom(HWND window);

}  // namespace platform::user

#endif
