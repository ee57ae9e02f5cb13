/*
 * Holds the one window-system record and answers questions about windows by handle. The ancestry
 * checks climb from a window through its parent handles, looking each one up again with Find, and
 * end at a window that is not a child.
 */
#include "user/state.h"

#include "handles/handle_table.h"

namespace platform::user {

State& WindowSystem() {
  static State state;
  return state;
}

Window* Find(HWND handle) {
  auto it = WindowSystem().windows.find(handles::Number(handle));
  // The table is keyed by the handle's number alone, so the whole handle is compared too.
  if (it == WindowSystem().windows.end() || it->second->handle != handle) return nullptr;
  return it->second.get();
}

HWND TopLevelOf(HWND handle) {
  Window* w = Find(handle);
  while (w && w->IsChild()) {
    Window* parent = Find(w->parent);
    // A child whose parent is gone counts as the top of its own chain.
    if (!parent) break;
    w = parent;
  }
  return w ? w->handle : nullptr;
}

bool IsDescendant(HWND window, HWND ancestor) {
  for (Window* w = Find(window); w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

bool ReallyVisible(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (!w->Visible()) return false;
  return true;
}

bool TakesInput(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (!w->Enabled()) return false;
  return true;
}

void SetTextOf(Window& window, const char* text) {
  window.text = text ? text : "";
  if (window.IsChild() && WindowSystem().keepLogs)
    WindowSystem().texts.push_back(TextRecord{window.id, window.text});
}

}  // namespace platform::user
