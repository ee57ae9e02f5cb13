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

}  // namespace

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
  HMENU standard = BuildSystemMenu(w);
  Menu* fresh = FindMenu(standard);
  Menu* own = FindMenu(copy);
  for (MenuItem& item : own->items) {
    for (const MenuItem& s : fresh->items)
      if (!item.popup && item.id == s.id)
        item.flags = (item.flags & ~MF_GRAYED) | (s.flags & MF_GRAYED);
  }
  DestroyMenuTree(standard);
}

bool Notifies() {
  return !(tracking.floating && (tracking.floatFlags & TPM_NONOTIFY));
}

// The item the user now has lit, as WM_MENUSELECT reports it: a popup item, or the bar item
// whose popup is open with nothing in it lit yet.
void SelectedItem(HMENU& menu, int& index) {
  menu = nullptr;
  index = -1;
  if (!tracking.active) return;
  if (HMENU popup = OpenPopup(); popup && tracking.item >= 0) {
    menu = popup;
    index = tracking.item;
  } else if (!tracking.system && !tracking.floating) {
    Window* w = Find(tracking.window);
    menu = w ? w->menu : nullptr;
    index = tracking.bar;
  }
}

// The era's form: wParam the item's command (or its popup's handle), lParam its flags in the
// low word and its menu in the high word.
void NotifySelection() {
  HMENU menu;
  int index;
  SelectedItem(menu, index);
  if (menu == tracking.selectedMenu && index == tracking.selectedIndex) return;
  tracking.selectedMenu = menu;
  tracking.selectedIndex = index;
  Menu* m = FindMenu(menu);
  if (!m || index < 0 || index >= static_cast<int>(m->items.size()) || !Notifies()) return;
  const MenuItem& item = m->items[index];
  UINT flags = (item.flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) |
               MF_HILITE | (tracking.system ? MF_SYSMENU : 0);
  WPARAM id = item.popup ? handles::Number(item.popup) : static_cast<WPARAM>(item.id);
  SendMessage(tracking.window, WM_MENUSELECT, id, MAKELONG(flags, handles::Number(menu)));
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
  // A menu that closes is reported as a selection of nothing.
  const bool reported = tracking.selectedMenu != nullptr && Notifies();
  HWND window = tracking.window;
  if (tracking.ownsSystemMenu) DestroyMenuTree(tracking.systemMenu);
  const bool floating = tracking.floating;
  const UINT chosen = tracking.floatChosen;
  tracking = MenuTracking{};
  tracking.floatChosen = floating ? chosen : 0;
  if (reported) SendMessage(window, WM_MENUSELECT, 0, MAKELONG(0xFFFF, 0));
}

void Choose(const MenuItem& item) {
  if (!ItemUsable(item) || item.popup || (item.flags & MF_SEPARATOR)) return;
  HWND window = tracking.window;
  UINT message = tracking.system ? WM_SYSCOMMAND : WM_COMMAND;
  UINT id = item.id;
  const bool floating = tracking.floating, returned = tracking.floatFlags & TPM_RETURNCMD;
  tracking.floatChosen = id;
  End();
  if (!(floating && returned)) PostMessage(window, message, static_cast<WPARAM>(id), 0);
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
}

// Menu mode begins: the window is told which menu (its bar, its system menu or a popup of its
// own) it may get ready.
void Begin(HWND window, HMENU menu, bool notify = true) {
  End();
  tracking.active = true;
  tracking.window = window;
  if (notify) SendMessage(window, WM_INITMENU, handles::Number(menu), 0);
}

void BeginBar(HWND window) {
  Window* w = Find(window);
  Begin(window, w ? w->menu : nullptr);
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
  HMENU menu = w->systemMenu;
  bool owned = !(menu && FindMenu(menu));
  if (owned)
    menu = BuildSystemMenu(*w);
  else
    RefreshSystemMenu(menu, *w);
  Begin(window, menu);
  tracking.system = true;
  tracking.systemMenu = menu;
  tracking.ownsSystemMenu = owned;
  if (!Find(window) || !tracking.active) {
    if (owned) DestroyMenuTree(menu);
    tracking = MenuTracking{};
    return;
  }
  tracking.systemAnchor = anchor;
  SendMessage(window, WM_INITMENUPOPUP, handles::Number(tracking.systemMenu), MAKELONG(0, TRUE));
  if (!tracking.active) return;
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
  if (tracking.system || tracking.floating) return tracking.systemMenu;
  if (!tracking.open) return nullptr;
  MenuItem* item = BarItem(tracking.bar);
  return item ? item->popup : nullptr;
}

// Where each item of a popup stands: its column and its row in it. An item with MF_MENUBREAK or
// MF_MENUBARBREAK begins a new column; a column is as wide as its longest text, with room for a
// mark before it and a blank after, and columns are one cell apart.
struct PopupLayout {
  std::vector<int> column, row, columnLeft, columnWidth;
  int width = 0, rows = 0;
};

PopupLayout LayOut(const Menu& menu) {
  PopupLayout layout;
  int row = 0;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    if (layout.columnWidth.empty() || (item.flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
      layout.columnLeft.push_back(layout.width + (layout.columnWidth.empty() ? 0 : 1));
      layout.columnWidth.push_back(2);
      layout.width = layout.columnLeft.back() + 2;
      row = 0;
    }
    int& width = layout.columnWidth.back();
    width = std::max(width, static_cast<int>(StripMnemonic(item.text).text.size()) + 2);
    layout.width = layout.columnLeft.back() + width;
    layout.column.push_back(static_cast<int>(layout.columnWidth.size()) - 1);
    layout.row.push_back(row++);
    layout.rows = std::max(layout.rows, row);
  }
  return layout;
}

RECT OpenPopupRect() {
  Menu* menu = PopupMenu();
  if (!menu) return RECT{};
  PopupLayout layout = LayOut(*menu);
  int width = std::max(layout.width, 2) + 2, height = layout.rows + 2;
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

static void StartKeyboard(HWND window, unsigned char letter) {
  Window* w = Find(window);
  if (!w || w->IsChild()) return;
  bool hasSystem = (w->style & WS_SYSMENU) != 0;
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

static bool Key(WPARAM key, unsigned char ch) {
  if (!tracking.active) return false;
  Menu* popup = PopupMenu();
  // The program may have changed the open menu since the last key.
  if (popup && tracking.item >= static_cast<int>(popup->items.size())) tracking.item = -1;
  if (!tracking.system && !tracking.floating && tracking.bar >= BarCount()) {
    End();
    return true;
  }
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
      if (tracking.system || tracking.floating || n == 0) return true;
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
      if (n == 0) return true;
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

namespace {

// The item of the open popup at a cell, or -1; a separator is no item.
int PopupItemAt(int x, int y) {
  Menu* popup = PopupMenu();
  if (!popup) return -1;
  for (int i = 0; i < static_cast<int>(popup->items.size()); ++i)
    if (Contains(PopupItemRect(i), x, y)) return (popup->items[i].flags & MF_SEPARATOR) ? -1 : i;
  return -1;
}

// The bar item at a cell, or -1; none while the system menu or a tracked popup is open.
int BarItemAt(int x, int y) {
  if (tracking.system || tracking.floating) return -1;
  for (int i = 0; i < BarCount(); ++i)
    if (Contains(BarItemRect(tracking.window, i), x, y)) return i;
  return -1;
}

bool InPopup(int x, int y) {
  return PopupMenu() && Contains(OpenPopupRect(), x, y);
}

// As people use menus by the mouse: a press lights or opens what it falls on (and anywhere else
// ends the menu); moving lights the item under the pointer and, with a popup of the bar open or
// a button held, opens the popup of the bar item under it; the release chooses the item it falls
// on. A press on the menu released off it cancels; a release that follows no press on the menu
// (of the press a tracked popup was opened by, say) changes nothing.
void MouseDown(int x, int y) {
  tracking.closeOnRelease = false;
  if (int item = PopupItemAt(x, y); item >= 0) {
    tracking.item = item;
  } else if (int bar = BarItemAt(x, y); bar >= 0) {
    if (bar == tracking.bar && (tracking.open || !BarItem(bar) || !BarItem(bar)->popup))
      tracking.closeOnRelease = tracking.open;
    else
      SelectBarItem(bar);
  } else if (Contains(tracking.opener, x, y)) {
    tracking.closeOnRelease = true;
  } else if (!InPopup(x, y)) {
    End();
    return;
  }
  tracking.pressed = true;
}

void MouseMove(int x, int y) {
  if (int item = PopupItemAt(x, y); item >= 0) {
    tracking.item = item;
    return;
  }
  if (int bar = BarItemAt(x, y); bar >= 0) {
    if (bar != tracking.bar && (tracking.open || tracking.pressed)) {
      tracking.closeOnRelease = false;
      SelectBarItem(bar);
    }
    return;
  }
  if (tracking.pressed) tracking.item = -1;
}

void MouseUp(int x, int y) {
  const bool pressed = tracking.pressed, closing = tracking.closeOnRelease;
  tracking.pressed = tracking.closeOnRelease = false;
  if (!pressed) return;
  if (int item = PopupItemAt(x, y); item >= 0) {
    tracking.item = item;
    Choose(PopupMenu()->items[item]);
  } else if (int bar = BarItemAt(x, y); bar >= 0) {
    if (MenuItem* chosen = BarItem(bar); chosen && !chosen->popup)
      Choose(*chosen);
    else if (closing)
      End();
  } else if (Contains(tracking.opener, x, y)) {
    if (closing) End();
  } else if (!InPopup(x, y)) {
    End();
  }
}

}  // namespace

void CancelMenu() {
  End();
}

// Every way in reports the selection it leaves lit.
RECT PopupItemRect(int index) {
  Menu* menu = PopupMenu();
  if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return RECT{};
  PopupLayout layout = LayOut(*menu);
  RECT box = OpenPopupRect();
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
    if (w->systemMenu) DestroyMenuTree(w->systemMenu);
    w->systemMenu = nullptr;
    return nullptr;
  }
  if (!w->systemMenu || !FindMenu(w->systemMenu)) w->systemMenu = BuildSystemMenu(*w);
  return w->systemMenu;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND window, const RECT*) {
  if (!FindMenu(menu) || !Find(window) || MenuTrackingActive()) return FALSE;
  UINT chosen = TrackFloatingPopup(menu, flags, x, y, window);
  return (flags & TPM_RETURNCMD) ? static_cast<BOOL>(chosen) : TRUE;
}

}  // extern "C"
