#include "user/menu/menu_tracking.h"

#include <algorithm>

#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/menu/menu.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::menu {
namespace {

MenuTracking tracking;

Menu* BarMenu() {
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

int FirstUsable(const Menu* menu, int from, int step) {
  if (!menu || menu->items.empty()) return -1;
  int n = static_cast<int>(menu->items.size());
  for (int i = 0, at = from; i < n; ++i, at = (at + step + n) % n) {
    const MenuItem& item = menu->items[at];
    if (!(item.flags & MF_SEPARATOR) && ItemUsable(item)) return at;
  }
  return -1;
}

void End() {
  if (tracking.systemMenu) DestroyMenuTree(tracking.systemMenu);
  tracking = MenuTracking{};
}

void Choose(const MenuItem& item) {
  if (!ItemUsable(item) || item.popup || (item.flags & MF_SEPARATOR)) return;
  HWND window = tracking.window;
  UINT message = tracking.system ? WM_SYSCOMMAND : WM_COMMAND;
  UINT id = item.id;
  End();
  PostMessage(window, message, static_cast<WPARAM>(id), 0);
}

void OpenBarItem(int index) {
  tracking.bar = index;
  tracking.open = false;
  tracking.item = -1;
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
    if (!keyboard) tracking.item = -1;
  } else {
    Choose(*item);
  }
}

void Begin(HWND window) {
  End();
  tracking.active = true;
  tracking.window = window;
  Window* w = Find(window);
  SendMessage(window, WM_INITMENU, w ? handles::Number(w->menu) : 0, 0);
}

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
  Begin(window);
  tracking.system = true;
  tracking.systemMenu = BuildSystemMenu(*w);
  tracking.systemAnchor = anchor;
  tracking.item = FirstUsable(FindMenu(tracking.systemMenu), 0, 1);
}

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
  int x = bar.left;
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    int width = static_cast<int>(StripMnemonic(menu->items[i].text).text.size()) + 2;
    if (i == index) return Intersect(RECT{x, bar.top, x + width, bar.bottom}, bar);
    x += width;
  }
  return RECT{};
}

HMENU OpenPopup() {
  if (!tracking.active) return nullptr;
  if (tracking.system) return tracking.systemMenu;
  if (!tracking.open) return nullptr;
  MenuItem* item = BarItem(tracking.bar);
  return item ? item->popup : nullptr;
}

RECT OpenPopupRect() {
  Menu* menu = PopupMenu();
  if (!menu) return RECT{};
  int longest = 0;
  for (const MenuItem& item : menu->items)
    longest = std::max(longest, static_cast<int>(StripMnemonic(item.text).text.size()));
  int width = longest + 4, height = static_cast<int>(menu->items.size()) + 2;
  POINT anchor = tracking.systemAnchor;
  if (!tracking.system) {
    RECT item = BarItemRect(tracking.window, tracking.bar);
    anchor = POINT{item.left, item.bottom};
  }
  int columns = S().screen.Columns(), rows = S().screen.Rows();
  int left = std::max(0, std::min(static_cast<int>(anchor.x), columns - width));
  int top = anchor.y;
  if (top + height > rows) top = std::max(0, rows - height);
  return RECT{left, top, left + width, top + height};
}

void StartKeyboardMenu(HWND window, unsigned char letter) {
  Window* w = Find(window);
  if (!w || w->IsChild()) return;
  bool hasSystem = (w->style & WS_SYSMENU) != 0;
  if (letter == ' ') {
    if (hasSystem) OpenSystem(window, SystemAnchorOf(*w));
    return;
  }
  if (letter == 0) {
    if (FindMenu(w->menu) && w->show != ShowState::kMinimized) {
      Begin(window);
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
  Begin(window);
  ActivateBarItem(index, true);
}

void StartMouseMenu(HWND window, int x, int y) {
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
    return;
  }
  for (int i = 0, n = FindMenu(w->menu) ? static_cast<int>(FindMenu(w->menu)->items.size()) : 0;
       i < n; ++i)
    if (Contains(BarItemRect(window, i), x, y)) {
      Begin(window);
      ActivateBarItem(i, false);
      return;
    }
}

bool MenuKey(WPARAM key, unsigned char ch) {
  if (!tracking.active) return false;
  Menu* popup = PopupMenu();
  switch (key) {
    case VK_ESCAPE:
      if (tracking.open && !tracking.system)
        tracking.open = false, tracking.item = -1;
      else
        End();
      return true;
    case VK_F10:
    case VK_MENU:
      End();
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      int n = BarCount();
      if (tracking.system || n == 0) return true;
      int step = key == VK_RIGHT ? 1 : -1;
      bool wasOpen = tracking.open;
      tracking.bar = (tracking.bar + step + n) % n;
      tracking.open = false;
      tracking.item = -1;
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
      int step = key == VK_DOWN ? 1 : -1;
      int from = tracking.item < 0 ? (step > 0 ? 0 : n - 1) : (tracking.item + step + n) % n;
      tracking.item = FirstUsable(popup, from, step);
      return true;
    }
    case VK_RETURN:
      if (popup) {
        if (tracking.item >= 0) Choose(popup->items[tracking.item]);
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
        Choose(popup->items[index]);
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

bool MenuMouse(int x, int y) {
  if (!tracking.active) return false;
  if (Menu* popup = PopupMenu()) {
    RECT box = OpenPopupRect();
    if (Contains(box, x, y)) {
      int row = y - box.top - 1;
      if (row >= 0 && row < static_cast<int>(popup->items.size())) {
        tracking.item = row;
        Choose(popup->items[row]);
      }
      return true;
    }
  }
  if (!tracking.system)
    for (int i = 0; i < BarCount(); ++i)
      if (Contains(BarItemRect(tracking.window, i), x, y)) {
        if (tracking.open && tracking.bar == i)
          End();
        else
          ActivateBarItem(i, false);
        return true;
      }
  End();
  return true;
}

void CancelMenu() {
  End();
}

}  // namespace platform::user::menu
