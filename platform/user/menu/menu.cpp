/*
 * Keeps the menus in one map from handle number to items and answers the menu calls from it. A
 * handle is looked up afresh on each use, so one whose menu is gone finds nothing and the call
 * fails. Loading turns a template into a tree in which each popup is a menu with its own handle.
 * The calls that read or change an item find it through the same search, by position or by
 * command, and windows hold just the handle of their bar.
 */
#include "user/menu/menu.h"

#include <map>
#include <memory>

#include "handles/handle_table.h"
#include "kernel/module.h"
#include "res/resource_format.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/window_show.h"

namespace platform::user::menu {
namespace {

// Each Menu has its own allocation, so its address holds while other menus are added or destroyed.
std::map<uint16_t, std::unique_ptr<Menu>> menus;

void Build(HMENU target, const std::vector<res::MenuItem>& items) {
  for (const res::MenuItem& source : items) {
    MenuItem item;
    // MF_HILITE is left out: in a template its bit is MF_END, which would otherwise light an item.
    item.flags = source.flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR |
                                 MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP);
    // An item with no id and no text is how a template stores a separator.
    if (!(source.flags & MF_POPUP) && source.id == 0 && source.text.empty())
      item.flags |= MF_SEPARATOR;
    item.id = source.id;
    item.text = source.text;
    if (source.flags & MF_POPUP) {
      item.popup = NewMenu();
      // The popup is filled before its item joins the parent, so nesting of any depth is built
      // from the inside out.
      Build(item.popup, source.items);
    }
    FindMenu(target)->items.push_back(std::move(item));
  }
}

// Searches depth first in item order, so the first of several items with the same id wins. A popup
// item is entered but its own id is not compared. holder and index are written only on success.
bool HolderByCommand(HMENU root, UINT id, HMENU& holder, std::size_t& index, int depth = 0) {
  Menu* menu = FindMenu(root);
  // The root is depth 0, so 17 levels are searched; the limit also ends the search if a popup was
  // added beneath itself.
  if (!menu || depth > 16) return false;
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    MenuItem& item = menu->items[i];
    if (item.popup) {
      if (HolderByCommand(item.popup, id, holder, index, depth + 1)) return true;
    } else if (item.id == id) {
      holder = root;
      index = i;
      return true;
    }
  }
  return false;
}

// The pointer goes into the holder's vector, so it is good only until items are added to or
// removed from that menu.
MenuItem* Locate(HMENU menu, UINT idOrPosition, UINT flags) {
  HMENU holder;
  std::size_t index;
  if (!LocateItem(menu, idOrPosition, flags, holder, index)) return nullptr;
  return &FindMenu(holder)->items[index];
}

}  // namespace

bool LocateItem(HMENU menu, UINT idOrPosition, UINT flags, HMENU& holder, std::size_t& index) {
  if (flags & MF_BYPOSITION) {
    Menu* m = FindMenu(menu);
    if (!m || idOrPosition >= m->items.size()) return false;
    holder = menu;
    index = idOrPosition;
    return true;
  }
  return HolderByCommand(menu, idOrPosition, holder, index);
}

ItemText SplitItemText(const std::string& text) {
  const std::size_t tab = text.find('\t');
  // "&Open\tCtrl+O" gives a label made from "&Open" and the shortcut "Ctrl+O"; only the first tab
  // splits, and without one the shortcut is empty.
  if (tab == std::string::npos) return ItemText{StripMnemonic(text), ""};
  return ItemText{StripMnemonic(std::string_view(text).substr(0, tab)), text.substr(tab + 1)};
}

Menu* FindMenu(HMENU menu) {
  auto it = menus.find(handles::Number(menu));
  return it == menus.end() ? nullptr : it->second.get();
}

HMENU NewMenu() {
  uint16_t number = handles::Allocate();
  // Number 0 means that no handle could be had.
  if (number == 0) return nullptr;
  menus[number] = std::make_unique<Menu>();
  return handles::ToHandle<HMENU>(number);
}

// Separators are not ruled out here; callers that must skip them test MF_SEPARATOR themselves.
bool ItemUsable(const MenuItem& item) {
  return !(item.flags & (MF_GRAYED | MF_DISABLED));
}

void DestroyMenuTree(HMENU menu) {
  auto it = menus.find(handles::Number(menu));
  if (it == menus.end()) return;
  // The menu leaves the map before its popups are destroyed, so a tree that leads back to it finds
  // nothing and the recursion ends.
  std::unique_ptr<Menu> owned = std::move(it->second);
  menus.erase(it);
  handles::Release(handles::Number(menu));
  for (MenuItem& item : owned->items)
    if (item.popup) DestroyMenuTree(item.popup);
}

void ResetMenus() {
  // Popups have entries of their own, so no tree needs walking.
  for (auto& [number, menu] : menus) handles::Release(number);
  menus.clear();
}

}  // namespace platform::user::menu

using namespace platform::user;
using namespace platform::user::menu;

extern "C" {

HMENU WINAPI LoadMenu(HINSTANCE instance, LPCSTR name) {
  if (!platform::kernel::IsInstance(instance)) return nullptr;
  const platform::res::Resource* resource = platform::kernel::FindModuleResource(RT_MENU_ID, name);
  if (!resource) return nullptr;
  std::vector<platform::res::MenuItem> bar;
  // The template is read before a handle is taken, so a malformed one costs none. Each successful
  // call builds a separate tree.
  if (!platform::res::ReadMenu(resource->data.data(), resource->data.size(), bar)) return nullptr;
  HMENU menu = NewMenu();
  if (menu) Build(menu, bar);
  return menu;
}

HMENU WINAPI GetMenu(HWND window) {
  Window* w = Find(window);
  return w && !w->IsChild() ? w->menu : nullptr;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu) {
  Window* w = Find(window);
  if (!w || w->IsChild() || (menu && !FindMenu(menu))) return FALSE;
  // The client area grows or shrinks by the bar's row.
  int oldWidth = ClientWidth(*w), oldHeight = ClientHeight(*w);
  // The former bar is not destroyed and can be set again; a null menu just takes the bar away.
  w->menu = menu;
  ClientChanged(*w, oldWidth, oldHeight);
  paint::ShowNow();
  return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu) {
  if (!FindMenu(menu)) return FALSE;
  // A window still showing the bar loses it as through SetMenu, its client area growing a row.
  std::vector<HWND> showing;
  // Handles are gathered first, so the walk over the windows is over before SetMenu starts
  // changing them.
  for (auto& [number, window] : WindowSystem().windows)
    if (window->menu == menu) showing.push_back(window->handle);
  for (HWND window : showing) SetMenu(window, nullptr);
  DestroyMenuTree(menu);
  return TRUE;
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT id, UINT flags) {
  MenuItem* item = Locate(menu, id, flags);
  if (!item) return static_cast<DWORD>(-1);
  DWORD previous = (item->flags & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
  if (flags & MF_CHECKED)
    item->flags |= MF_CHECKED;
  else
    item->flags &= ~MF_CHECKED;
  return previous;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT flags) {
  MenuItem* item = Locate(menu, id, flags);
  if (!item) return -1;
  // The old bits are the result: a greyed item (MF_GRAYED, 1) enabled with flags 0 returns 1, an
  // enabled one returns 0, and -1 means no such item.
  BOOL previous = static_cast<BOOL>(item->flags & (MF_GRAYED | MF_DISABLED));
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return previous;
}

// A popup item also reports its item count from bit 8 up: MF_POPUP (0x10) with 5 items gives
// 0x510. Search by command passes over popup items, so this needs MF_BYPOSITION.
UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) {
  MenuItem* item = Locate(menu, id, flags);
  if (!item) return static_cast<UINT>(-1);
  UINT state = item->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP |
                              MF_MENUBREAK | MF_MENUBARBREAK | MF_HELP | MF_HILITE);
  if (item->popup)
    if (Menu* popup = FindMenu(item->popup)) state |= static_cast<UINT>(popup->items.size() << 8);
  return state;
}

// The mark stays on the item, apart from menu tracking, until a call without MF_HILITE clears it;
// window only says what to redraw.
BOOL WINAPI HiliteMenuItem(HWND window, HMENU menu, UINT item, UINT flags) {
  Window* w = Find(window);
  MenuItem* found = Locate(menu, item, flags);
  if (!w || !found) return FALSE;
  if (flags & MF_HILITE)
    found->flags |= MF_HILITE;
  else
    found->flags &= ~static_cast<UINT>(MF_HILITE);
  return DrawMenuBar(window);
}

BOOL WINAPI DrawMenuBar(HWND window) {
  Window* w = Find(window);
  if (!w) return FALSE;
  paint::ShowNow(*w);
  return TRUE;
}

}  // extern "C"
