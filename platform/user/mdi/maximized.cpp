// A maximized document shows on its frame: its title in the frame's caption ("Frame - [Doc]"),
// its system menu first on the frame's menu bar and its restore box last.
#include <string>

#include "handles/handle_table.h"
#include "user/mdi/mdi.h"
#include "user/menu/menu.h"
#include "user/state.h"

namespace platform::user::mdi {

namespace {
// The menu bar holds text alone: the system menu's box and the restore box as short marks.
constexpr const char* kSystemMenuItem = "&-";
constexpr const char* kRestoreItem = "^v";
}  // namespace

void UpdateFrameText(HWND client) {
  const ClientState* state = ClientOf(client);
  HWND frame = GetParent(client);
  if (!state || !Find(frame)) return;
  std::string text = state->frameTitle;
  if (const Window* document = Find(state->maximized))
    text = text.empty() ? "[" + document->text + "]" : text + " - [" + document->text + "]";
  DefWindowProc(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ShowMaximizedItems(HWND client) {
  ClientState* state = ClientOf(client);
  HWND frame = GetParent(client);
  if (!state || !Find(state->maximized) || state->barWithItems) return;
  HMENU bar = GetMenu(frame);
  if (!menu::FindMenu(bar)) return;
  HMENU system = GetSystemMenu(state->maximized, FALSE);
  if (!system) return;
  // Opened from the bar, the menu is not brought up to date as the document's own opening does.
  EnableMenuItem(system, SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
  for (UINT command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE})
    EnableMenuItem(system, command, MF_BYCOMMAND | MF_GRAYED);
  InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(system),
             kSystemMenuItem);
  AppendMenu(bar, MF_STRING | MF_HELP, SC_RESTORE, kRestoreItem);
  state->barWithItems = bar;
  state->systemMenuOnBar = system;
  DrawMenuBar(frame);
}

void RemoveMaximizedItems(HWND client) {
  ClientState* state = ClientOf(client);
  if (!state || !state->barWithItems) return;
  HMENU bar = state->barWithItems;
  state->barWithItems = nullptr;
  if (menu::Menu* m = menu::FindMenu(bar)) {
    // The system menu stays the document's: taken off the bar, not destroyed with it.
    for (int i = static_cast<int>(m->items.size()) - 1; i >= 0; --i) {
      const menu::MenuItem& item = m->items[static_cast<std::size_t>(i)];
      if ((item.popup && item.popup == state->systemMenuOnBar) ||
          (!item.popup && item.id == SC_RESTORE && item.text == kRestoreItem))
        RemoveMenu(bar, static_cast<UINT>(i), MF_BYPOSITION);
    }
  }
  state->systemMenuOnBar = nullptr;
  DrawMenuBar(GetParent(client));
}

}  // namespace platform::user::mdi
