// The sizes a window may take (size_limits.cpp): what showing it maximized, creating it and
// moving or sizing it keep to.
#ifndef PLATFORM_USER_SIZE_LIMITS_H
#define PLATFORM_USER_SIZE_LIMITS_H

#include <windows.h>

namespace platform::user {

// The sizes the window may take, as WM_GETMINMAXINFO gives them back from the system's defaults:
// maximized, the screen, or for a child its parent's client area.
MINMAXINFO MinMaxInfoOf(HWND window);

}  // namespace platform::user

#endif
