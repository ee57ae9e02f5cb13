// The Window menu's list of documents: after a separator, "&1 title" to "&9 title" in id order,
// the active one checked, and "&More Windows..." past nine, whose dialog lists them all.
#include <algorithm>
#include <string>

#include "user/mdi/mdi.h"
#include "user/menu/menu.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

constexpr const char* kMoreWindows = "&More Windows...";

bool IsListItem(const menu::MenuItem& item, UINT firstId) {
  return !item.popup && !(item.flags & MF_SEPARATOR) && item.id >= firstId &&
         item.id <= firstId + kListedDocuments;
}

}  // namespace

void RefreshWindowMenu(HWND client) {
  const ClientState* state = ClientOf(client);
  if (!state) return;
  menu::Menu* m = menu::FindMenu(state->windowMenu);
  if (!m) return;
  // Off with the list as it stood, and the separator before it.
  std::vector<menu::MenuItem> kept;
  bool listed = false;
  for (const menu::MenuItem& item : m->items) {
    if (IsListItem(item, state->firstId)) {
      if (!listed && !kept.empty() && (kept.back().flags & MF_SEPARATOR)) kept.pop_back();
      listed = true;
      continue;
    }
    kept.push_back(item);
  }
  m->items = std::move(kept);
  std::vector<HWND> shown;
  for (HWND document : state->documents)
    if (const Window* w = Find(document); w && w->Visible()) shown.push_back(document);
  if (shown.empty()) return;
  AppendMenu(state->windowMenu, MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < shown.size() && i < static_cast<std::size_t>(kListedDocuments); ++i) {
    const Window* w = Find(shown[i]);
    const std::string text = "&" + std::to_string(i + 1) + " " + w->text;
    AppendMenu(state->windowMenu, MF_STRING | (shown[i] == state->active ? MF_CHECKED : 0), w->id,
               text.c_str());
  }
  if (shown.size() > static_cast<std::size_t>(kListedDocuments))
    AppendMenu(state->windowMenu, MF_STRING, state->firstId + kListedDocuments, kMoreWindows);
}

}  // namespace platform::user::mdi
