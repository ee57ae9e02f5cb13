// Menus built and changed at run time: the calls that make, fill and take apart bars and popups.
// A popup item owns the popup it opens, so deleting the item destroys it and removing it does
// not; a popup given to AppendMenu becomes the new item's.
#include <cstring>

#include "handles/handle_table.h"
#include "user/menu/menu.h"

namespace platform::user::menu {
namespace {

// The item flags a menu keeps; MF_BYPOSITION and the like only say how a call finds its item.
constexpr UINT kKeptFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_MENUBARBREAK |
                            MF_MENUBREAK | MF_SEPARATOR | MF_HELP | MF_HILITE;

// The item the flags describe; false for what this platform cannot show (bitmaps, owner-drawn
// items) and for a popup that is no menu.
bool MakeItem(UINT flags, UINT_PTR id, LPCSTR text, MenuItem& item) {
  if (flags & (MF_BITMAP | MF_OWNERDRAW)) return false;
  item.flags = flags & kKeptFlags;
  if (flags & MF_POPUP) {
    item.popup = reinterpret_cast<HMENU>(id);
    if (!FindMenu(item.popup)) return false;
    item.id = handles::Number(item.popup);
  } else {
    item.id = static_cast<UINT>(id);
  }
  if (!(flags & MF_SEPARATOR) && text) item.text = text;
  return true;
}

}  // namespace
}  // namespace platform::user::menu

using namespace platform::user::menu;

extern "C" {

HMENU WINAPI CreateMenu(void) {
  return NewMenu();
}

HMENU WINAPI CreatePopupMenu(void) {
  return NewMenu();
}

BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  Menu* m = FindMenu(menu);
  MenuItem item;
  if (!m || !MakeItem(flags, id, text, item) || item.popup == menu) return FALSE;
  m->items.push_back(std::move(item));
  return TRUE;
}

BOOL WINAPI InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  Menu* m = FindMenu(menu);
  MenuItem item;
  if (!m || !MakeItem(flags, id, text, item) || item.popup == menu) return FALSE;
  // By position, past the end appends; by command, before the item wherever it is in the tree.
  HMENU holder = menu;
  std::size_t index = m->items.size();
  if (!(flags & MF_BYPOSITION)) {
    if (!LocateItem(menu, position, flags, holder, index)) return FALSE;
  } else if (position < m->items.size()) {
    index = position;
  }
  Menu* target = FindMenu(holder);
  target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  return TRUE;
}

BOOL WINAPI ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  HMENU holder;
  std::size_t index;
  MenuItem item;
  if (!LocateItem(menu, position, flags, holder, index) || !MakeItem(flags, id, text, item) ||
      item.popup == holder)
    return FALSE;
  MenuItem& old = FindMenu(holder)->items[index];
  // The popup the item opened goes with it, unless the item keeps it.
  if (old.popup && old.popup != item.popup) DestroyMenuTree(old.popup);
  old = std::move(item);
  return TRUE;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags) {
  HMENU holder;
  std::size_t index;
  if (!LocateItem(menu, position, flags, holder, index)) return FALSE;
  std::vector<MenuItem>& items = FindMenu(holder)->items;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT position, UINT flags) {
  HMENU holder;
  std::size_t index;
  if (!LocateItem(menu, position, flags, holder, index)) return FALSE;
  HMENU popup = FindMenu(holder)->items[index].popup;
  RemoveMenu(holder, static_cast<UINT>(index), MF_BYPOSITION);
  if (popup) DestroyMenuTree(popup);
  return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
  return m->items[position].popup;
}

int WINAPI GetMenuItemCount(HMENU menu) {
  Menu* m = FindMenu(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
  Menu* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size()) ||
      m->items[position].popup)
    return static_cast<UINT>(-1);
  return m->items[position].id;
}

int WINAPI GetMenuString(HMENU menu, UINT id, LPSTR buffer, int bufferMax, UINT flags) {
  HMENU holder;
  std::size_t index;
  if (!LocateItem(menu, id, flags, holder, index)) return 0;
  const std::string& text = FindMenu(holder)->items[index].text;
  // With nowhere to copy to, the length it would need.
  if (!buffer || bufferMax <= 0) return static_cast<int>(text.size());
  std::size_t length = std::min(text.size(), static_cast<std::size_t>(bufferMax - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

}  // extern "C"
