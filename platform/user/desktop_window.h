// The desktop window (desktop_window.cpp), made when a program first asks for it.
#ifndef PLATFORM_USER_DESKTOP_WINDOW_H
#define PLATFORM_USER_DESKTOP_WINDOW_H

namespace platform::user {

// The desktop window, once made, covers the screen as the screen is now.
void FitDesktopToScreen();

}  // namespace platform::user

#endif
