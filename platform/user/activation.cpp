// Activation and focus: the stacking order of top-level windows, which of them is active, and
// which window takes the keys.
#include <algorithm>

#include "handles/handle_table.h"
#include "user/activation.h"

#include "user/caret.h"
#include "user/state.h"

namespace platform::user {

namespace {

void Raise(HWND handle) {
  auto& order = WindowSystem().topLevel;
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
  HWND old = WindowSystem().active;
  if (old != w->handle) {
    WindowSystem().active = w->handle;
    if (Find(old)) SendMessage(old, WM_ACTIVATE, 0, 0);
    SendMessage(w->handle, WM_ACTIVATE, 1, 0);
  }
  if (WindowSystem().active != w->handle) return;
  if (!WindowSystem().focus || !IsDescendant(WindowSystem().focus, w->handle)) {
    if (w->show == ShowState::kMinimized) return;
    HWND target =
        Find(w->savedFocus) && IsDescendant(w->savedFocus, w->handle) ? w->savedFocus : w->handle;
    SetFocus(target);
  }
}

void ActivateNextAfter(HWND gone) {
  if (WindowSystem().active != gone) return;
  WindowSystem().active = nullptr;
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
  for (auto it = WindowSystem().topLevel.rbegin(); it != WindowSystem().topLevel.rend(); ++it)
    if (*it != gone && canActivate(Find(*it))) {
      Activate(*it);
      return;
    }
}

void LoseFocusInside(HWND window) {
  if (WindowSystem().focus && IsDescendant(WindowSystem().focus, window)) SetFocus(nullptr);
}

void PassFocusOnFrom(HWND window) {
  Window* w = Find(window);
  Window* parent = w && w->IsChild() ? Find(w->parent) : nullptr;
  // The focus in the window or anywhere inside it goes back to the parent, as Wine's does.
  if (parent && !parent->destroyed && WindowSystem().focus &&
      IsDescendant(WindowSystem().focus, window))
    SetFocus(w->parent);
  else
    LoseFocusInside(window);
}

}  // namespace platform::user

using namespace platform::user;
namespace handles = platform::handles;

extern "C" {

HWND WINAPI GetActiveWindow(void) {
  return WindowSystem().active;
}

HWND WINAPI GetFocus(void) {
  return WindowSystem().focus;
}

HWND WINAPI SetFocus(HWND handle) {
  HWND old = WindowSystem().focus;
  if (!handle) {
    WindowSystem().focus = nullptr;
    CaretFocusMoved(old, nullptr);
    if (Find(old)) SendMessage(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  Window* w = Find(handle);
  if (!w || w->destroyed || handle == WindowSystem().desktop)
    return nullptr;  // the desktop takes no keys
  HWND top = TopLevelOf(handle);
  if (WindowSystem().active != top) {
    WindowSystem().focus = handle;  // so the activation does not pick a focus of its own
    Activate(top);
    WindowSystem().focus = old;
  }
  if (old == handle) return old;
  WindowSystem().focus = handle;
  CaretFocusMoved(old, handle);
  if (Window* t = Find(top); t && w->IsChild()) t->savedFocus = handle;
  if (Find(old)) SendMessage(old, WM_KILLFOCUS, handles::Number(handle), 0);
  if (WindowSystem().focus == handle) SendMessage(handle, WM_SETFOCUS, handles::Number(old), 0);
  return old;
}

}  // extern "C"
