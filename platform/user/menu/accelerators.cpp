// Accelerator tables: a table is the resource itself, as the era kept it, so its handle is the
// resource record and stays good for the whole run (there is nothing to free). A key that matches
// an entry is sent as the command of a menu item would be, after the menu it belongs to has been
// offered for initialisation, and not at all while that item is greyed.
#include <windows.h>

#include <vector>

#include "kernel/module.h"
#include "res/resource_format.h"
#include "user/input_message.h"
#include "user/menu/menu.h"
#include "user/state.h"
#include "user/window.h"

namespace {

namespace res = platform::res;
using namespace platform::user;

// The high word of a command's lParam when it comes from an accelerator.
constexpr LPARAM kFromAccelerator = 1L << 16;

const res::Resource* TableOf(HACCEL table) {
  const auto* r = reinterpret_cast<const res::Resource*>(table);
  return platform::kernel::IsModuleResource(r) && r->type == RT_ACCELERATOR_ID ? r : nullptr;
}

bool Matches(const res::Accelerator& entry, const MSG& msg) {
  if (entry.key != msg.wParam) return false;
  const bool alt = (msg.lParam & kAltContextBit) != 0;
  if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
    if (!(entry.flags & (FALT | FVIRTKEY))) return true;
    return (entry.flags & FALT) && alt;
  }
  if (!(entry.flags & FVIRTKEY)) return (entry.flags & FALT) && alt;
  int held = 0;
  if (GetKeyState(VK_SHIFT) & 0x8000) held |= FSHIFT;
  if (GetKeyState(VK_CONTROL) & 0x8000) held |= FCONTROL;
  if (GetKeyState(VK_MENU) & 0x8000) held |= FALT;
  return held == (entry.flags & (FSHIFT | FCONTROL | FALT));
}

// The popup of the tree under root that holds the command directly, with its position in the
// menu that holds it; root itself when the command is on the bar.
bool FindHolder(HMENU root, UINT id, HMENU& holder, HMENU& parent, int& position, int depth = 0) {
  menu::Menu* m = menu::FindMenu(root);
  if (!m || depth > 16) return false;
  for (std::size_t i = 0; i < m->items.size(); ++i) {
    const menu::MenuItem& item = m->items[i];
    if (item.popup) {
      if (FindHolder(item.popup, id, holder, parent, position, depth + 1)) {
        if (!parent) {
          parent = root;
          position = static_cast<int>(i);
        }
        return true;
      }
    } else if (item.id == id && !(item.flags & MF_SEPARATOR)) {
      holder = root;
      parent = nullptr;
      return true;
    }
  }
  return false;
}

// Menu handles are numbers of one word, so they travel in wParam as the era's did.
WPARAM MenuParam(HMENU menu) {
  return static_cast<WPARAM>(reinterpret_cast<uintptr_t>(menu));
}

// Sends the command, unless the menu item it names is greyed or disabled or the window is an
// icon. An item of the window's own system menu makes it a system command.
void SendCommand(HWND hwnd, UINT id) {
  Window* w = Find(hwnd);
  HMENU bar = w && !w->IsChild() ? w->menu : nullptr;
  HMENU system = w && !w->IsChild() ? w->systemMenu : nullptr;
  HMENU holder = nullptr, parent = nullptr;
  int position = 0;
  if (system && FindHolder(system, id, holder, parent, position)) {
    SendMessage(hwnd, WM_INITMENU, MenuParam(system), 0);
    if (!Find(hwnd)) return;
    UINT state = GetMenuState(system, id, MF_BYCOMMAND);
    if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return;
    SendMessage(hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(id), kFromAccelerator);
    return;
  }
  if (bar && FindHolder(bar, id, holder, parent, position)) {
    SendMessage(hwnd, WM_INITMENU, MenuParam(bar), 0);
    if (holder != bar && parent)
      SendMessage(hwnd, WM_INITMENUPOPUP, MenuParam(holder), MAKELONG(position, FALSE));
    if (!Find(hwnd)) return;
    UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
    if (state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED))) return;
    if (IsIconic(hwnd)) return;
  }
  SendMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), kFromAccelerator);
}

}  // namespace

extern "C" {

HACCEL WINAPI LoadAccelerators(HINSTANCE instance, LPCSTR tableName) {
  if (!platform::kernel::IsInstance(instance)) return nullptr;
  const res::Resource* r = platform::kernel::FindModuleResource(RT_ACCELERATOR_ID, tableName);
  std::vector<res::Accelerator> entries;
  if (!r || !res::ReadAccelerators(r->data.data(), r->data.size(), entries)) return nullptr;
  return reinterpret_cast<HACCEL>(const_cast<res::Resource*>(r));
}

int WINAPI TranslateAccelerator(HWND window, HACCEL table, LPMSG msg) {
  if (!msg || !Find(window)) return 0;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_CHAR &&
      msg->message != WM_SYSCHAR)
    return 0;
  const res::Resource* r = TableOf(table);
  std::vector<res::Accelerator> entries;
  if (!r || !res::ReadAccelerators(r->data.data(), r->data.size(), entries)) return 0;
  for (const res::Accelerator& entry : entries) {
    if (!Matches(entry, *msg)) continue;
    SendCommand(window, entry.id);
    return 1;
  }
  return 0;
}

}  // extern "C"
