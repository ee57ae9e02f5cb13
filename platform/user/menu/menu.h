// Menus: a bar or popup is a list of items; a popup item owns the menu it opens.
#ifndef PLATFORM_USER_MENU_MENU_H
#define PLATFORM_USER_MENU_MENU_H

#include <windows.h>

#include <string>
#include <vector>

namespace platform::user {

struct MenuItem {
  UINT flags = 0;  // MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_POPUP
  UINT id = 0;
  std::string text;  // with its '&' mnemonic
  HMENU popup = nullptr;
};

struct Menu {
  std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU menu);
HMENU NewMenu();
bool ItemUsable(const MenuItem& item);  // neither greyed nor disabled

}  // namespace platform::user

#endif
