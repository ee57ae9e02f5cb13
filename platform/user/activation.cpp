// Activation and focus: the stacking order of top-level windows, which of them is active, and
// which window takes the keys.
#include <algorithm>

#include "handles/handle_table.h"
#include "user/activation.h"
#include "user/state.h"

namespace platform::user {

namespace {

void Raise(HWND handle) {
  auto& order = S().topLevel;
  auto it = std::find(order.begin(), order.end(), handle);
  if (it == order.end()) return;
  order.erase(it);
  order.push_back(handle);
  // Owned windows stay above their owner.
  std::vector<HWND> owned;
  for (HWND h : order)
    if (Window* w = Find(h); w && w->owner == handle) owned.push_back(h);
  for (HWND h : owned) Raise(h);
}

}  // namespace

void Activate(HWND handle) {
  Window* w = Find(TopLevelOf(handle));
  if (!w || w->destroyed) return;
  Raise(w->handle);
  HWND old = S().active;
  if (old != w->handle) {
    S().active = w->handle;
    if (Find(old)) SendMessage(old, WM_ACTIVATE, 0, 0);
    SendMessage(w->handle, WM_ACTIVATE, 1, 0);
  }
  if (S().active != w->handle) return;
  if (!S().focus || !IsDescendant(S().focus, w->handle)) {
    if (w->show == ShowState::kMinimized) return;
    HWND target =
        Find(w->savedFocus) && IsDescendant(w->savedFocus, w->handle) ? w->savedFocus : w->handle;
    SetFocus(target);
  }
}

void ActivateNextAfter(HWND gone) {
  if (S().active != gone) return;
  S().active = nullptr;
  // A disabled window takes no input, so it is passed over: an owner a modal box still holds
  // disabled leaves the activation to the next window, or to none.
  const auto canActivate = [](const Window* w) {
    return w && w->Visible() && !w->destroyed && TakesInput(*w);
  };
  Window* w = Find(gone);
  HWND owner = w ? w->owner : nullptr;
  if (canActivate(Find(owner))) {
    Activate(owner);
    return;
  }
  for (auto it = S().topLevel.rbegin(); it != S().topLevel.rend(); ++it)
    if (*it != gone && canActivate(Find(*it))) {
      Activate(*it);
      return;
    }
}

void LoseFocusInside(HWND window) {
  if (S().focus && IsDescendant(S().focus, window)) SetFocus(nullptr);
}

void PassFocusOnFrom(HWND window) {
  Window* w = Find(window);
  Window* parent = w && w->IsChild() ? Find(w->parent) : nullptr;
  if (parent && !parent->destroyed && S().focus == window)
    SetFocus(w->parent);
  else
    LoseFocusInside(window);
}

}  // namespace platform::user

using namespace platform::user;
namespace handles = platform::handles;

extern "C" {

HWND WINAPI GetActiveWindow(void) {
  return S().active;
}

HWND WINAPI GetFocus(void) {
  return S().focus;
}

HWND WINAPI SetFocus(HWND handle) {
  HWND old = S().focus;
  if (!handle) {
    S().focus = nullptr;
    if (Find(old)) SendMessage(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  Window* w = Find(handle);
  if (!w || w->destroyed || handle == S().desktop) return nullptr;  // the desktop takes no keys
  HWND top = TopLevelOf(handle);
  if (S().active != top) {
    S().focus = handle;  // so the activation does not pick a focus of its own
    Activate(top);
    S().focus = old;
  }
  if (old == handle) return old;
  S().focus = handle;
  if (Window* t = Find(top); t && w->IsChild()) t->savedFocus = handle;
  if (Find(old)) SendMessage(old, WM_KILLFOCUS, handles::Number(handle), 0);
  if (S().focus == handle) SendMessage(handle, WM_SETFOCUS, handles::Number(old), 0);
  return old;
}

}  // extern "C"
