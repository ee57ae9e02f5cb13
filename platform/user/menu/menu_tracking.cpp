#include "user/menu/menu_tracking.h"

#include <algorithm>
#include <vector>

#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/input_message.h"
#include "user/paint/paint.h"
#include "user/menu/menu.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::menu {
namespace {

// Selections are kept as indexes and handles, not pointers, because the program may change its
// menus while one is open. A floating popup borrows the systemMenu and systemAnchor fields.
MenuTracking tracking;

Menu* BarMenu() {
  // Looked up by handle each time: the window or its menu may be gone since the last event, and
  // then the bar counts as empty.
  Window* w = Find(tracking.window);
  return w ? FindMenu(w->menu) : nullptr;
}

int BarCount() {
  Menu* bar = BarMenu();
  return bar ? static_cast<int>(bar->items.size()) : 0;
}

MenuItem* BarItem(int index) {
  Menu* bar = BarMenu();
  if (!bar || index < 0 || index >= static_cast<int>(bar->items.size())) return nullptr;
  return &bar->items[index];
}

Menu* PopupMenu() {
  return FindMenu(OpenPopup());
}

}  // namespace

// Makes a new menu that the caller must store or destroy. For a maximized window with both boxes,
// Restore, Minimize and Close are usable while Move, Size and Maximize are greyed.
HMENU BuildSystemMenu(const Window& w) {
  HMENU menu = NewMenu();
  Menu* m = FindMenu(menu);
  bool min = w.show == ShowState::kMinimized, max = w.show == ShowState::kMaximized;
  bool canMin = (w.style & WS_MINIMIZEBOX) != 0, canMax = (w.style & WS_MAXIMIZEBOX) != 0;
  bool caption = LayoutOf(w).caption, thick = (w.style & WS_THICKFRAME) != 0;
  auto add = [&](const char* text, UINT id, bool usable) {
    m->items.push_back(MenuItem{static_cast<UINT>(usable ? 0 : MF_GRAYED), id, text, nullptr});
  };
  add("&Restore", SC_RESTORE, min || max);
  add("&Move", SC_MOVE, caption && !min && !max);
  add("&Size", SC_SIZE, thick && !min && !max);
  add("Mi&nimize", SC_MINIMIZE, canMin && !min);
  add("Ma&ximize", SC_MAXIMIZE, canMax && !max);
  add("&Close", SC_CLOSE, true);
  return menu;
}

namespace {

// The program's copy of a window's system menu, its standard items greyed or not as the
// window now stands.
void RefreshSystemMenu(HMENU copy, const Window& w) {
  // Built only to be compared with, and destroyed at the end.
  HMENU standard = BuildSystemMenu(w);
  Menu* fresh = FindMenu(standard);
  Menu* own = FindMenu(copy);
  for (MenuItem& item : own->items) {
    // Matched by command, so the program's own items, texts and marks stay as they are, and a
    // standard item it removed is not put back. Only MF_GRAYED is taken over.
    for (const MenuItem& s : fresh->items)
      if (!item.popup && item.id == s.id)
        item.flags = (item.flags & ~MF_GRAYED) | (s.flags & MF_GRAYED);
  }
  DestroyMenuTree(standard);
}

// TPM_NONOTIFY counts for a floating popup alone; the bar and the system menu always notify.
bool Notifies() {
  return !(tracking.floating && (tracking.floatFlags & TPM_NONOTIFY));
}

// The item the user now has lit, as WM_MENUSELECT reports it: a popup item, or the bar item
// whose popup is open with nothing in it lit yet.
void SelectedItem(HMENU& menu, int& index) {
  menu = nullptr;
  index = -1;
  if (!tracking.active) return;
  for (int level = OpenLevels() - 1; level >= 0; --level)
    if (LitItemAt(level) >= 0) {
      menu = OpenPopupAt(level);
      index = LitItemAt(level);
      return;
    }
  if (tracking.system || tracking.floating) return;
  Window* w = Find(tracking.window);
  menu = w ? w->menu : nullptr;
  index = tracking.bar;
}

// The era's form: wParam the item's command (or its popup's handle), lParam its flags in the
// low word and its menu in the high word.
void NotifySelection() {
  HMENU menu;
  int index;
  SelectedItem(menu, index);
  // An event that leaves the selection where it was sends nothing.
  if (menu == tracking.selectedMenu && index == tracking.selectedIndex) return;
  // Recorded before the message goes out, so a call made from the window's handler does not report
  // the same item again.
  tracking.selectedMenu = menu;
  tracking.selectedIndex = index;
  Menu* m = FindMenu(menu);
  if (!m || index < 0 || index >= static_cast<int>(m->items.size()) || !Notifies()) return;
  const MenuItem& item = m->items[index];
  UINT flags = (item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) |
               MF_HILITE | (tracking.system ? MF_SYSMENU : 0);
  // A checked item 101 in menu number 7 gives wParam 101 and lParam 0x00070088, from MF_CHECKED
  // (0x8) and MF_HILITE (0x80).
  WPARAM id = item.popup ? handles::Number(item.popup) : static_cast<WPARAM>(item.id);
  SendMessage(tracking.window, WM_MENUSELECT, id, MAKELONG(flags, handles::Number(menu)));
}

// Tries each item once from the given index, wrapping at either end, and returns -1 when none can
// be chosen. The start must be a valid index. With a separator at 1 among three items, going down
// from 1 gives 2.
int FirstUsable(const Menu* menu, int from, int step) {
  if (!menu || menu->items.empty()) return -1;
  int n = static_cast<int>(menu->items.size());
  // Adding n keeps the remainder from going negative: from 0 a step of -1 among five gives 4.
  for (int i = 0, at = from; i < n; ++i, at = (at + step + n) % n) {
    const MenuItem& item = menu->items[at];
    if (!(item.flags & MF_SEPARATOR) && ItemUsable(item)) return at;
  }
  return -1;
}

// Closes whatever is open and may be called when nothing is. What the closing report needs is read
// first, since the reset wipes it.
void End() {
  // A menu that closes is reported as a selection of nothing.
  const bool reported = tracking.selectedMenu != nullptr && Notifies();
  HWND window = tracking.window;
  // Only a system menu built for this opening is destroyed; the program's copy and a floating
  // popup's menu live on.
  if (tracking.ownsSystemMenu) DestroyMenuTree(tracking.systemMenu);
  const bool floating = tracking.floating;
  const UINT chosen = tracking.floatChosen;
  // Reset before the message below, so its handler finds no menu open.
  tracking = MenuTracking{};
  // The choice outlives the reset for a floating popup, because TrackFloatingPopup reads it after
  // its loop ends.
  tracking.floatChosen = floating ? chosen : 0;
  if (reported) SendMessage(window, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
}

void Choose(const MenuItem& item) {
  // Such an item does nothing when chosen, and the menu stays open.
  if (!ItemUsable(item) || item.popup || (item.flags & MF_SEPARATOR)) return;
  // Everything needed is copied before End, which clears the record and may destroy the menu that
  // holds the item.
  HWND window = tracking.window;
  UINT message = tracking.system ? WM_SYSCOMMAND : WM_COMMAND;
  UINT id = item.id;
  const bool floating = tracking.floating, returned = tracking.floatFlags & TPM_RETURNCMD;
  tracking.floatChosen = id;
  End();
  // Posted rather than sent, so the command is handled from the message queue after the menu has
  // closed. With TPM_RETURNCMD the id goes back to the caller instead.
  if (!(floating && returned)) PostMessage(window, message, static_cast<WPARAM>(id), 0);
}

void OpenBarItem(int index) {
  tracking.bar = index;
  tracking.open = false;
  tracking.item = -1;
  tracking.cascades.clear();
  MenuItem* item = BarItem(index);
  if (!item || !item->popup) return;
  tracking.open = true;
  SendMessage(tracking.window, WM_INITMENUPOPUP, handles::Number(item->popup), index);
  tracking.item = FirstUsable(FindMenu(item->popup), 0, 1);
}

// A bar item chosen by its letter or a press: a popup opens, a command goes at once.
void ActivateBarItem(int index, bool keyboard) {
  MenuItem* item = BarItem(index);
  if (!item) return;
  if (item->popup) {
    OpenBarItem(index);
    // After a press nothing in the popup is lit; from the keyboard the first usable item is.
    if (!keyboard) tracking.item = -1;
  } else {
    Choose(*item);
  }
}

// A bar item taken by the mouse: its popup opens with nothing lit; a command is only selected,
// to be chosen when the button is released on it.
void SelectBarItem(int index) {
  MenuItem* item = BarItem(index);
  if (item && item->popup) {
    OpenBarItem(index);
    tracking.item = -1;
    return;
  }
  tracking.bar = index;
  tracking.open = false;
  tracking.item = -1;
  tracking.cascades.clear();
}

// Menu mode begins: the window is told which menu (its bar, its system menu or a popup of its
// own) it may get ready.
void Begin(HWND window, HMENU menu, bool notify = true) {
  // Closes a menu still open, with its closing report. As this clears the record, callers set
  // their own fields after Begin.
  End();
  tracking.active = true;
  tracking.window = window;
  if (notify) SendMessage(window, WM_INITMENU, handles::Number(menu), 0);
}

void BeginBar(HWND window) {
  Window* w = Find(window);
  Begin(window, w ? w->menu : nullptr);
}

// The first item with the letter wins, even a greyed one, which Choose then refuses.
int MnemonicIndex(const Menu* menu, unsigned char ch) {
  if (!menu) return -1;
  unsigned char wanted = FoldCase(ch);
  for (size_t i = 0; i < menu->items.size(); ++i)
    if (MnemonicOf(menu->items[i].text) == wanted) return static_cast<int>(i);
  return -1;
}

void OpenSystem(HWND window, POINT anchor) {
  Window* w = Find(window);
  if (!w) return;
  HMENU menu = w->systemMenu;
  // Without a live copy made by GetSystemMenu, a menu is built for this opening alone and belongs
  // to the tracking record.
  bool owned = !(menu && FindMenu(menu));
  if (owned)
    menu = BuildSystemMenu(*w);
  else
    RefreshSystemMenu(menu, *w);
  Begin(window, menu);
  tracking.system = true;
  tracking.systemMenu = menu;
  tracking.ownsSystemMenu = owned;
  // The WM_INITMENU handler may have destroyed the window or closed the menu. End did not yet know
  // of the built menu at that point, so it is destroyed here.
  if (!Find(window) || !tracking.active) {
    if (owned) DestroyMenuTree(menu);
    tracking = MenuTracking{};
    return;
  }
  tracking.systemAnchor = anchor;
  SendMessage(window, WM_INITMENUPOPUP, handles::Number(tracking.systemMenu), MAKELONG(0, TRUE));
  // If this second message closed the menu, End has already destroyed a built one, the record
  // having owned it by then.
  if (!tracking.active) return;
  tracking.item = FirstUsable(FindMenu(tracking.systemMenu), 0, 1);
}

// Just below the system box, or one row below the window's top left corner when there is no box.
POINT SystemAnchorOf(const Window& w) {
  RECT box = SysMenuBoxRect(w);
  if (!IsEmpty(box)) return POINT{box.left, box.bottom};
  RECT r = ScreenRect(w);
  return POINT{r.left, r.top + 1};
}

}  // namespace

const MenuTracking& Tracking() {
  return tracking;
}

bool MenuTrackingActive() {
  return tracking.active;
}

RECT BarItemRect(HWND window, int index) {
  Window* w = Find(window);
  if (!w) return RECT{};
  Menu* menu = FindMenu(w->menu);
  RECT bar = MenuBarRect(*w);
  if (!menu || IsEmpty(bar)) return RECT{};
  // The items from the first with MF_HELP on stand at the bar's right end, where there is room.
  const int count = static_cast<int>(menu->items.size());
  auto widthOf = [&](int i) {
    return static_cast<int>(StripMnemonic(menu->items[i].text).text.size()) + 2;
  };
  int help = count, rightWidth = 0;
  for (int i = 0; i < count; ++i)
    if (menu->items[i].flags & MF_HELP) {
      help = i;
      break;
    }
  for (int i = help; i < count; ++i) rightWidth += widthOf(i);
  int x = bar.left;
  for (int i = 0; i < count; ++i) {
    if (i == help) x = std::max(x, static_cast<int>(bar.right) - rightWidth);
    const int width = widthOf(i);
    if (i == index) return Intersect(RECT{x, bar.top, x + width, bar.bottom}, bar);
    x += width;
  }
  return RECT{};
}

// The one place that decides which popup is showing. For a bar it is found through the selected
// item each time, so an item that lost its popup shows none.
HMENU OpenPopup() {
  if (!tracking.active) return nullptr;
  if (tracking.system || tracking.floating) return tracking.systemMenu;
  if (!tracking.open) return nullptr;
  MenuItem* item = BarItem(tracking.bar);
  return item ? item->popup : nullptr;
}

int OpenLevels() {
  return OpenPopup() ? 1 + static_cast<int>(tracking.cascades.size()) : 0;
}

HMENU OpenPopupAt(int level) {
  if (level == 0) return OpenPopup();
  if (level < 0 || level >= OpenLevels()) return nullptr;
  return tracking.cascades[level - 1].menu;
}

int LitItemAt(int level) {
  if (level == 0) return tracking.item;
  if (level < 0 || level >= OpenLevels()) return -1;
  return tracking.cascades[level - 1].item;
}

// Where each item of a popup stands: its column and its row in it. An item with MF_MENUBREAK or
// MF_MENUBARBREAK begins a new column; a column is as wide as its longest text, with room for a
// mark before it and a blank after, and columns are one cell apart. The text after a tab (an
// accelerator's name) stands in a column of its own, two cells after the column's longest label.
struct PopupLayout {
  std::vector<int> column, row, columnLeft, columnWidth, shortcutAt;
  int width = 0, rows = 0;
};

PopupLayout LayOut(const Menu& menu) {
  PopupLayout layout;
  std::vector<int> labelWidth, shortcutWidth;
  int row = 0;
  for (const MenuItem& item : menu.items) {
    if (labelWidth.empty() || (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
      labelWidth.push_back(0);
      shortcutWidth.push_back(0);
      row = 0;
    }
    const ItemText text = SplitItemText(item.text);
    labelWidth.back() = std::max(labelWidth.back(), static_cast<int>(text.label.text.size()));
    // A popup item shows an arrow where a shortcut would stand.
    const int shortcut = std::max(static_cast<int>(text.shortcut.size()), item.popup ? 1 : 0);
    shortcutWidth.back() = std::max(shortcutWidth.back(), shortcut);
    layout.column.push_back(static_cast<int>(labelWidth.size()) - 1);
    layout.row.push_back(row++);
    layout.rows = std::max(layout.rows, row);
  }
  for (std::size_t c = 0; c < labelWidth.size(); ++c) {
    const int left = c == 0 ? 0 : layout.width + 1;
    const int shortcut = shortcutWidth[c] ? 2 + shortcutWidth[c] : 0;
    layout.columnLeft.push_back(left);
    layout.columnWidth.push_back(labelWidth[c] + shortcut + 2);
    layout.shortcutAt.push_back(1 + labelWidth[c] + 2);
    layout.width = left + layout.columnWidth.back();
  }
  return layout;
}

// A popup's box: a column's cells within a frame.
POINT BoxSize(const Menu& menu) {
  PopupLayout layout = LayOut(menu);
  return POINT{std::max(layout.width, 2) + 2, layout.rows + 2};
}

RECT OpenPopupRect() {
  Menu* menu = PopupMenu();
  if (!menu) return RECT{};
  const POINT size = BoxSize(*menu);
  const int width = size.x, height = size.y;
  POINT anchor = tracking.systemAnchor;
  if (tracking.floating) {
    if (tracking.floatFlags & TPM_CENTERALIGN) anchor.x -= width / 2;
    if (tracking.floatFlags & TPM_RIGHTALIGN) anchor.x -= width;
    if (tracking.floatFlags & TPM_VCENTERALIGN) anchor.y -= height / 2;
    if (tracking.floatFlags & TPM_BOTTOMALIGN) anchor.y -= height;
  } else if (!tracking.system) {
    RECT item = BarItemRect(tracking.window, tracking.bar);
    anchor = POINT{item.left, item.bottom};
  }
  int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  int left = std::max(0, std::min(static_cast<int>(anchor.x), columns - width));
  int top = std::max(0, static_cast<int>(anchor.y));
  if (top + height > rows) top = std::max(0, rows - height);
  return RECT{left, top, left + width, top + height};
}

// A cascade stands right of the popup it opened from, level with the item that opened it, or
// left of it where the screen has no room on the right.
RECT OpenPopupRectAt(int level) {
  if (level == 0) return OpenPopupRect();
  Menu* menu = FindMenu(OpenPopupAt(level));
  if (!menu) return RECT{};
  const POINT size = BoxSize(*menu);
  const RECT parent = OpenPopupRectAt(level - 1);
  const RECT from = PopupItemRectAt(level - 1, LitItemAt(level - 1));
  const int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  int left = parent.right;
  if (left + size.x > columns) left = std::max(0, static_cast<int>(parent.left) - size.x);
  int top = std::max(0, static_cast<int>(from.top) - 1);
  if (top + size.y > rows) top = std::max(0, rows - size.y);
  return RECT{left, top, left + size.x, top + size.y};
}

static void StartKeyboard(HWND window, unsigned char letter) {
  Window* w = Find(window);
  if (!w) return;
  bool hasSystem = (w->style & WS_SYSMENU) != 0;
  // A child (a document) has its system menu on '-', and no menu bar of its own.
  if (w->IsChild()) {
    if (letter == '-' && hasSystem && !IsEmpty(ScreenRect(*w)))
      OpenSystem(window, SystemAnchorOf(*w));
    return;
  }
  if (letter == ' ') {
    if (hasSystem) OpenSystem(window, SystemAnchorOf(*w));
    return;
  }
  if (letter == 0) {
    if (FindMenu(w->menu) && w->show != ShowState::kMinimized) {
      BeginBar(window);
    } else if (hasSystem) {
      OpenSystem(window, SystemAnchorOf(*w));
    }
    return;
  }
  Menu* bar = w->show == ShowState::kMinimized ? nullptr : FindMenu(w->menu);
  int index = MnemonicIndex(bar, letter);
  if (index < 0) {
    MessageBeep(0);
    return;
  }
  BeginBar(window);
  ActivateBarItem(index, true);
}

static void StartMouse(HWND window, int x, int y) {
  Window* w = Find(window);
  if (!w) return;
  if (Contains(SysMenuBoxRect(*w), x, y) || w->show == ShowState::kMinimized) {
    RECT r = ScreenRect(*w);
    OpenSystem(window,
               w->show == ShowState::kMinimized ? POINT{r.left, r.top} : SystemAnchorOf(*w));
    if (w->show == ShowState::kMinimized) {
      // The icon sits on the bottom row: its menu opens above it.
      RECT box = OpenPopupRect();
      tracking.systemAnchor.y = std::max(0, static_cast<int>(r.top - (box.bottom - box.top)));
    }
    tracking.opener = w->show == ShowState::kMinimized ? r : SysMenuBoxRect(*w);
    tracking.pressed = tracking.active;
    return;
  }
  for (int i = 0, n = FindMenu(w->menu) ? static_cast<int>(FindMenu(w->menu)->items.size()) : 0;
       i < n; ++i)
    if (Contains(BarItemRect(window, i), x, y)) {
      BeginBar(window);
      if (!tracking.active) return;
      SelectBarItem(i);
      tracking.pressed = true;
      return;
    }
}

namespace {

int& LitAt(int level) {
  return level == 0 ? tracking.item : tracking.cascades[level - 1].item;
}

// What the program changed since the last event: a lit item gone, a cascade whose menu is gone
// or no longer opened by the item lit before it.
void Prune() {
  for (int level = 0; level < OpenLevels(); ++level) {
    Menu* menu = FindMenu(OpenPopupAt(level));
    int& lit = LitAt(level);
    if (!menu) {
      tracking.cascades.resize(level > 0 ? level - 1 : 0);
      return;
    }
    if (lit >= static_cast<int>(menu->items.size())) lit = -1;
    if (level + 1 < OpenLevels() &&
        (lit < 0 || menu->items[lit].popup != tracking.cascades[level].menu)) {
      tracking.cascades.resize(level);
      return;
    }
  }
}

// Opens the popup of the item lit at a level, as the next level; keyboard: its first item lit.
void OpenCascade(int level, bool keyboard) {
  Menu* menu = FindMenu(OpenPopupAt(level));
  const int lit = LitItemAt(level);
  if (!menu || lit < 0 || !menu->items[lit].popup || !ItemUsable(menu->items[lit])) return;
  tracking.cascades.resize(level);
  const HMENU popup = menu->items[lit].popup;
  tracking.cascades.push_back(MenuTracking::Cascade{popup, -1});
  if (Notifies())
    SendMessage(tracking.window, WM_INITMENUPOPUP, handles::Number(popup), MAKELONG(lit, FALSE));
  if (!tracking.active) return;
  Prune();
  if (keyboard && OpenLevels() == level + 2)
    tracking.cascades.back().item = FirstUsable(FindMenu(popup), 0, 1);
}

// An item of a popup taken by Enter, its letter or the mouse's release: a popup item opens its
// cascade, any other is chosen.
void TakeItem(int level, int index, bool keyboard) {
  Menu* menu = FindMenu(OpenPopupAt(level));
  if (!menu || index < 0) return;
  LitAt(level) = index;
  if (menu->items[index].popup)
    OpenCascade(level, keyboard);
  else
    Choose(menu->items[index]);
}

bool Key(WPARAM key, unsigned char ch) {
  if (!tracking.active) return false;
  Prune();
  const int deepest = OpenLevels() - 1;
  Menu* popup = deepest >= 0 ? FindMenu(OpenPopupAt(deepest)) : nullptr;
  if (!tracking.system && !tracking.floating && tracking.bar >= BarCount()) {
    End();
    return true;
  }
  switch (key) {
    case VK_ESCAPE:
      if (deepest > 0)
        tracking.cascades.pop_back();
      else if (tracking.open && !tracking.system)
        tracking.open = false, tracking.item = -1;
      else
        End();
      return true;
    case VK_F10:
    case VK_MENU:
      End();
      return true;
    case VK_RIGHT:
      if (popup && LitItemAt(deepest) >= 0 && popup->items[LitItemAt(deepest)].popup) {
        OpenCascade(deepest, true);
        return true;
      }
      [[fallthrough]];
    case VK_LEFT: {
      if (key == VK_LEFT && deepest > 0) {
        tracking.cascades.pop_back();
        return true;
      }
      int n = BarCount();
      if (tracking.system || tracking.floating || n == 0) return true;
      int step = key == VK_RIGHT ? 1 : -1;
      bool wasOpen = tracking.open;
      tracking.bar = (tracking.bar + step + n) % n;
      tracking.open = false;
      tracking.item = -1;
      tracking.cascades.clear();
      if (wasOpen) OpenBarItem(tracking.bar);
      return true;
    }
    case VK_DOWN:
    case VK_UP: {
      if (!popup) {
        if (key == VK_DOWN) OpenBarItem(tracking.bar);
        return true;
      }
      int n = static_cast<int>(popup->items.size());
      if (n == 0) return true;
      int step = key == VK_DOWN ? 1 : -1;
      int& lit = LitAt(deepest);
      int from = lit < 0 ? (step > 0 ? 0 : n - 1) : (lit + step + n) % n;
      lit = FirstUsable(popup, from, step);
      return true;
    }
    case VK_RETURN:
      if (popup) {
        TakeItem(deepest, LitItemAt(deepest), true);
      } else {
        ActivateBarItem(tracking.bar, true);
      }
      return true;
    default:
      break;
  }
  if (ch > ' ') {
    if (popup) {
      int index = MnemonicIndex(popup, ch);
      if (index >= 0)
        TakeItem(deepest, index, true);
      else
        MessageBeep(0);
    } else {
      int index = MnemonicIndex(BarMenu(), ch);
      if (index >= 0)
        ActivateBarItem(index, true);
      else
        MessageBeep(0);
    }
  }
  return true;
}

// The item of an open popup at a cell, the deepest popup first: its level, and its index or -1
// (a separator is no item). Level -1: in no popup.
struct PopupHit {
  int level = -1;
  int item = -1;
};

PopupHit PopupAt(int x, int y) {
  for (int level = OpenLevels() - 1; level >= 0; --level) {
    if (!Contains(OpenPopupRectAt(level), x, y)) continue;
    Menu* menu = FindMenu(OpenPopupAt(level));
    for (int i = 0; menu && i < static_cast<int>(menu->items.size()); ++i)
      if (Contains(PopupItemRectAt(level, i), x, y))
        return PopupHit{level, (menu->items[i].flags & MF_SEPARATOR) ? -1 : i};
    return PopupHit{level, -1};
  }
  return PopupHit{};
}

// The bar item at a cell, or -1; none while the system menu or a tracked popup is open.
int BarItemAt(int x, int y) {
  if (tracking.system || tracking.floating) return -1;
  for (int i = 0; i < BarCount(); ++i)
    if (Contains(BarItemRect(tracking.window, i), x, y)) return i;
  return -1;
}

// The pointer on a popup item lights it, closing the cascades beyond its popup and opening its
// own where it has one.
void PointAt(const PopupHit& hit) {
  tracking.cascades.resize(hit.level);
  LitAt(hit.level) = hit.item;
  if (Menu* menu = FindMenu(OpenPopupAt(hit.level)); menu && menu->items[hit.item].popup)
    OpenCascade(hit.level, false);
}

// As people use menus by the mouse: a press lights or opens what it falls on (and anywhere else
// ends the menu); moving lights the item under the pointer, opens the cascade of a popup item
// and, with a popup of the bar open or a button held, opens the popup of the bar item under it;
// the release chooses the item it falls on. A press on the menu released off it cancels; a
// release that follows no press on the menu (of the press a tracked popup was opened by, say)
// changes nothing.
void MouseDown(int x, int y) {
  Prune();
  tracking.closeOnRelease = false;
  const PopupHit hit = PopupAt(x, y);
  if (hit.item >= 0) {
    PointAt(hit);
  } else if (hit.level >= 0) {
    // On a popup's frame or a separator: held, nothing lit.
  } else if (int bar = BarItemAt(x, y); bar >= 0) {
    if (bar == tracking.bar && (tracking.open || !BarItem(bar) || !BarItem(bar)->popup))
      tracking.closeOnRelease = tracking.open;
    else
      SelectBarItem(bar);
  } else if (Contains(tracking.opener, x, y)) {
    tracking.closeOnRelease = true;
  } else {
    End();
    return;
  }
  tracking.pressed = true;
}

void MouseMove(int x, int y) {
  Prune();
  const PopupHit hit = PopupAt(x, y);
  if (hit.item >= 0) {
    if (hit.level != OpenLevels() - 1 || LitItemAt(hit.level) != hit.item) PointAt(hit);
    return;
  }
  if (int bar = BarItemAt(x, y); bar >= 0) {
    if (bar != tracking.bar && (tracking.open || tracking.pressed)) {
      tracking.closeOnRelease = false;
      SelectBarItem(bar);
    }
    return;
  }
  if (tracking.pressed && hit.level < 0 && OpenLevels() > 0) LitAt(OpenLevels() - 1) = -1;
}

void MouseUp(int x, int y) {
  Prune();
  const bool pressed = tracking.pressed, closing = tracking.closeOnRelease;
  tracking.pressed = tracking.closeOnRelease = false;
  if (!pressed) return;
  const PopupHit hit = PopupAt(x, y);
  if (hit.item >= 0) {
    Menu* menu = FindMenu(OpenPopupAt(hit.level));
    if (menu && !menu->items[hit.item].popup) TakeItem(hit.level, hit.item, false);
  } else if (hit.level >= 0) {
    // Let go on a frame or a separator: the menu stays.
  } else if (int bar = BarItemAt(x, y); bar >= 0) {
    if (MenuItem* chosen = BarItem(bar); chosen && !chosen->popup)
      Choose(*chosen);
    else if (closing)
      End();
  } else if (Contains(tracking.opener, x, y)) {
    if (closing) End();
  } else {
    End();
  }
}

}  // namespace

void CancelMenu() {
  End();
}

// Every way in reports the selection it leaves lit.
int PopupShortcutColumnAt(int level, int index) {
  Menu* menu = FindMenu(OpenPopupAt(level));
  if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return 0;
  PopupLayout layout = LayOut(*menu);
  return PopupItemRectAt(level, index).left + layout.shortcutAt[layout.column[index]];
}

RECT PopupItemRectAt(int level, int index) {
  Menu* menu = FindMenu(OpenPopupAt(level));
  if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return RECT{};
  PopupLayout layout = LayOut(*menu);
  RECT box = OpenPopupRectAt(level);
  const int column = layout.column[index];
  const int left = box.left + 1 + layout.columnLeft[column], top = box.top + 1 + layout.row[index];
  return RECT{left, top, left + layout.columnWidth[column], top + 1};
}

namespace {

// The loop of an open menu, however it opened: it reads the queue, offers each message to the
// message filter with MSGF_MENU, takes the mouse's messages (through the capture, wherever the
// pointer is) and the keyboard's for itself, and dispatches the rest, so timers and painting go
// on; the owner hears WM_ENTERIDLE whenever the queue runs empty. The menu ends with the screen
// it was drawn on, with its window, or when something else takes the mouse.
void RunLoop() {
  HWND owner = tracking.window;
  const int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  SetCapture(owner);
  while (tracking.active) {
    if (WindowSystem().screen.Columns() != columns || WindowSystem().screen.Rows() != rows ||
        !Find(owner) || GetCapture() != owner)
      break;
    paint::ShowNow();
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (Notifies())
        SendMessage(owner, WM_ENTERIDLE, MSGF_MENU, static_cast<LPARAM>(handles::Number(owner)));
      if (!tracking.active) break;
      if (!GetMessage(&msg, nullptr, 0, 0)) msg.message = WM_QUIT;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits outside
      break;
    }
    if (CallMsgFilter(&msg, MSGF_MENU)) continue;
    if (IsMouseMessage(msg.message)) {
      if (msg.message == WM_MOUSEMOVE)
        MouseMove(msg.pt.x, msg.pt.y);
      else if (msg.message == WM_LBUTTONUP || msg.message == WM_MBUTTONUP ||
               msg.message == WM_RBUTTONUP)
        MouseUp(msg.pt.x, msg.pt.y);
      else
        MouseDown(msg.pt.x, msg.pt.y);
    } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
      Key(msg.wParam, static_cast<unsigned char>((msg.lParam >> 16) & 0xFF));
    } else if (!IsKeyMessage(msg.message) &&
               msg.message != WM_PASTE) {  // an open menu takes no text
      TranslateMessage(&msg);
      DispatchMessage(&msg);
      continue;
    }
    NotifySelection();
  }
  if (tracking.active) End();
  if (GetCapture() == owner) ReleaseCapture();
}

}  // namespace

void TrackKeyboardMenu(HWND window, unsigned char letter) {
  StartKeyboard(window, letter);
  NotifySelection();
  if (tracking.active && tracking.window == window) RunLoop();
}

void TrackMouseMenu(HWND window, int x, int y) {
  StartMouse(window, x, y);
  NotifySelection();
  if (tracking.active && tracking.window == window) RunLoop();
}

UINT TrackFloatingPopup(HMENU menu, UINT flags, int x, int y, HWND window) {
  // TPM_NONOTIFY asks for no messages at all.
  Begin(window, menu, !(flags & TPM_NONOTIFY));
  tracking.floating = true;
  tracking.floatFlags = flags;
  tracking.systemMenu = menu;
  tracking.systemAnchor = POINT{x, y};
  if (Notifies()) SendMessage(window, WM_INITMENUPOPUP, handles::Number(menu), MAKELONG(0, FALSE));
  if (!tracking.active || !FindMenu(menu)) {
    End();
    return 0;
  }
  tracking.item = FirstUsable(FindMenu(menu), 0, 1);
  NotifySelection();
  RunLoop();
  UINT chosen = tracking.floatChosen;
  tracking.floatChosen = 0;
  paint::ShowNow();
  return chosen;
}

}  // namespace platform::user::menu

using namespace platform::user;
using namespace platform::user::menu;

extern "C" {

HMENU WINAPI GetSystemMenu(HWND window, BOOL revert) {
  Window* w = Find(window);
  if (!w) return nullptr;
  if (revert) {
    // An open menu showing the copy closes first.
    if (w->systemMenu && tracking.active && tracking.systemMenu == w->systemMenu) End();
    // The copy is dropped, so the next opening builds a standard menu again.
    if (w->systemMenu) DestroyMenuTree(w->systemMenu);
    w->systemMenu = nullptr;
    return nullptr;
  }
  // Made at the first request and kept by the window; later calls return the same menu, and
  // OpenSystem shows it from then on.
  if (!w->systemMenu || !FindMenu(w->systemMenu)) w->systemMenu = BuildSystemMenu(*w);
  return w->systemMenu;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND window, const RECT*) {
  // One menu at a time: a call made while any is open, even from a menu message's handler, fails.
  if (!FindMenu(menu) || !Find(window) || MenuTrackingActive()) return FALSE;
  UINT chosen = TrackFloatingPopup(menu, flags, x, y, window);
  // With TPM_RETURNCMD the result is the chosen id, or 0 when the popup was dismissed; without it,
  // TRUE in both cases.
  return (flags & TPM_RETURNCMD) ? static_cast<BOOL>(chosen) : TRUE;
}

}  // extern "C"
