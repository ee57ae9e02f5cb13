// Tiling, cascading and lining up the icons of a client's documents, in its cells.
#include <algorithm>

#include "user/mdi/layout.h"
#include "user/mdi/mdi.h"
#include "user/state.h"

namespace platform::user::mdi {
namespace {

// The documents an arrangement moves, topmost first: shown, and neither minimized nor (with
// MDITILE_SKIPDISABLED) disabled.
std::vector<HWND> Arranged(HWND client, bool skipDisabled) {
  std::vector<HWND> order;
  const Window* c = Find(client);
  const ClientState* state = ClientOf(client);
  if (!c || !state) return order;
  for (HWND child : c->children) {
    const Window* w = Find(child);
    if (!w || !w->Visible() || w->show == ShowState::kMinimized) continue;
    if (skipDisabled && !w->Enabled()) continue;
    if (std::find(state->documents.begin(), state->documents.end(), child) !=
        state->documents.end())
      order.push_back(child);
  }
  return order;
}

bool HasIcons(HWND client) {
  const ClientState* state = ClientOf(client);
  for (HWND document : state->documents)
    if (const Window* w = Find(document); w && w->Visible() && w->show == ShowState::kMinimized)
      return true;
  return false;
}

void Place(HWND window, const RECT& r) {
  SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Arranging starts from documents of their own size: a maximized one is restored first.
void RestoreMaximized(HWND client) {
  const ClientState* state = ClientOf(client);
  if (state && Find(state->maximized)) RestoreDocument(client, state->maximized);
}

int CascadeStep() {
  return std::max(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1, 1);
}

}  // namespace

RECT DefaultDocumentRect(HWND client, int index) {
  RECT area{};
  GetClientRect(client, &area);
  return CascadeRect(area, index, CascadeStep());
}

void Tile(HWND client, UINT how) {
  if (!ClientOf(client)) return;
  RestoreMaximized(client);
  const std::vector<HWND> order = Arranged(client, how & MDITILE_SKIPDISABLED);
  RECT area{};
  GetClientRect(client, &area);
  // The icons keep their row along the bottom.
  if (HasIcons(client) && area.bottom - area.top > 2) area.bottom -= 1;
  const std::vector<RECT> rects =
      TileRects(area, static_cast<int>(order.size()), how & MDITILE_HORIZONTAL);
  for (std::size_t i = 0; i < order.size(); ++i)
    if (Find(order[i])) Place(order[i], rects[i]);
}

void Cascade(HWND client) {
  if (!ClientOf(client)) return;
  RestoreMaximized(client);
  const std::vector<HWND> order = Arranged(client, false);
  RECT area{};
  GetClientRect(client, &area);
  if (HasIcons(client) && area.bottom - area.top > 2) area.bottom -= 1;
  // The bottommost first, at the corner: the active one ends on top, furthest in.
  const int n = static_cast<int>(order.size());
  for (int i = 0; i < n; ++i) {
    HWND document = order[static_cast<std::size_t>(n - 1 - i)];
    if (Find(document)) Place(document, CascadeRect(area, i, CascadeStep()));
  }
}

}  // namespace platform::user::mdi
