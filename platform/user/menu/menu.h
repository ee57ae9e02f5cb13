// The menu room: menus (menu.cpp: a bar or popup is a list of items; a popup item owns the menu it
// opens), the open menu driven by keys and mouse (menu_tracking.cpp) and their painter
// (menu_painter.cpp). The rest of the window system uses what this header declares;
// menu_tracking.h is the room's own. It may include the base room (user/*.h), user/paint/, gdi/,
// handles/, kernel/ and res/.
#ifndef PLATFORM_USER_MENU_MENU_H
#define PLATFORM_USER_MENU_MENU_H

#include <windows.h>

#include <string>
#include <vector>

#include "user/paint/canvas.h"
#include "user/text_util.h"
#include "user/window.h"

namespace platform::user::menu {

struct MenuItem {
  UINT flags = 0;  // MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_POPUP, MF_SEPARATOR, MF_MENUBREAK
  UINT id = 0;
  std::string text;  // with its '&' mnemonic
  HMENU popup = nullptr;
};

struct Menu {
  std::vector<MenuItem> items;
};

// An item's text as drawn in a popup: the label with its mnemonic, and the text after a tab.
struct ItemText {
  LabelText label;
  std::string shortcut;
};
ItemText SplitItemText(const std::string& text);

Menu* FindMenu(HMENU menu);
// The menu that holds an item and the item's index there: by position in menu itself, or by
// command anywhere in its tree (popups are found by position only). False when there is none.
bool LocateItem(HMENU menu, UINT idOrPosition, UINT flags, HMENU& holder, std::size_t& index);
HMENU NewMenu();
bool ItemUsable(const MenuItem& item);  // neither greyed nor disabled
void DestroyMenuTree(HMENU menu);
// Destroys every menu (the window system's reset).
void ResetMenus();

// The open menu.
bool MenuTrackingActive();
// Menu mode from the keyboard, run until the menu closes: 0 selects the bar, ' ' opens the
// system menu, a letter the bar item with that mnemonic.
void TrackKeyboardMenu(HWND window, unsigned char letter);
// Menu mode from a press on the menu bar or the system box, run until the menu closes.
void TrackMouseMenu(HWND window, int x, int y);
void CancelMenu();

// The painter.
void DrawMenuBar(const paint::Canvas& canvas, const Window& window);
void DrawOpenMenus(const paint::Canvas& canvas);

}  // namespace platform::user::menu

#endif
