// The open menu: which window's bar or system menu is selected, which popup is open and which of
// its items is lit. One at a time, as the keyboard and mouse have one user.
#ifndef PLATFORM_USER_MENU_MENU_TRACKING_H
#define PLATFORM_USER_MENU_MENU_TRACKING_H

#include <windows.h>

namespace platform::user::menu {

struct MenuTracking {
  bool active = false;
  HWND window = nullptr;
  bool system = false;  // the system menu is open instead of a bar popup
  HMENU systemMenu = nullptr;
  int bar = 0;        // the selected bar item
  bool open = false;  // its popup is open
  int item = -1;      // the lit item of the open popup, -1 for none
  POINT systemAnchor{};
};

const MenuTracking& Tracking();

// Geometry shared by drawing and mouse: a bar item's cells and an open popup's box.
RECT BarItemRect(HWND window, int index);
HMENU OpenPopup();  // the popup menu on the screen, or nullptr
RECT OpenPopupRect();

}  // namespace platform::user::menu

#endif
