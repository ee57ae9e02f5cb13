// The open menu: which window's bar or system menu is selected, which popup is open and which of
// its items is lit. One at a time, as the keyboard and mouse have one user.
#ifndef PLATFORM_USER_MENU_MENU_TRACKING_H
#define PLATFORM_USER_MENU_MENU_TRACKING_H

#include <windows.h>

#include <vector>

#include "user/window.h"

namespace platform::user::menu {

struct MenuTracking {
  bool active = false;
  HWND window = nullptr;
  bool system = false;  // the system menu is open instead of a bar popup
  // A popup of the program's own opened by TrackPopupMenu, shown where systemMenu would be.
  bool floating = false;
  UINT floatFlags = 0;   // its TPM_ flags
  UINT floatChosen = 0;  // the command chosen from it, for TPM_RETURNCMD
  HMENU systemMenu = nullptr;
  bool ownsSystemMenu = false;  // a copy made for this opening, destroyed when it closes
  // The selection WM_MENUSELECT last reported: a menu and an index into it.
  HMENU selectedMenu = nullptr;
  int selectedIndex = -1;
  int bar = 0;        // the selected bar item
  bool open = false;  // its popup is open
  int item = -1;      // the lit item of the open popup, -1 for none
  // Popups opened from a popup item (cascades), each from the lit item of the one before, the
  // deepest last, with its own lit item.
  struct Cascade {
    HMENU menu = nullptr;
    int item = -1;
  };
  std::vector<Cascade> cascades;
  POINT systemAnchor{};
  // The mouse: the cells whose press opened the system menu (its box, or the icon); a button
  // pressed on the menu and not yet released; a press on what is open already, which closes it
  // when released there.
  RECT opener{};
  bool pressed = false;
  bool closeOnRelease = false;
};

const MenuTracking& Tracking();

// The standard system menu of a window, as it stands (Restore greyed unless minimized or
// maximized, and so on). The caller owns it.
HMENU BuildSystemMenu(const Window& w);

// TrackPopupMenu's loop: the command chosen (0 for none) once the popup has closed.
UINT TrackFloatingPopup(HMENU menu, UINT flags, int x, int y, HWND window);

// Geometry shared by drawing and mouse: a bar item's cells and an open popup's box.
RECT BarItemRect(HWND window, int index);
HMENU OpenPopup();  // the popup menu on the screen, or nullptr
RECT OpenPopupRect();
// The popups on the screen by level: 0 the one of the bar, the system menu or TrackPopupMenu,
// each next one a cascade opened from the one before.
int OpenLevels();
HMENU OpenPopupAt(int level);
int LitItemAt(int level);
RECT OpenPopupRectAt(int level);
// The cells of one item of an open popup: its column's width, one row.
RECT PopupItemRectAt(int level, int index);
// The screen column where the text after an item's tab begins.
int PopupShortcutColumnAt(int level, int index);

}  // namespace platform::user::menu

#endif
