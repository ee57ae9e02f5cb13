// SetWindowPos: place, size, restack, show or hide a window in one call.
#include <algorithm>

#include "user/paint/paint.h"
#include "user/state.h"
#include "user/window.h"

namespace platform::user {
namespace {

bool IsSpecial(HWND after) {
  return after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST ||
         after == HWND_NOTOPMOST;
}

// An owned window always stands above its owner, wherever either was put: a dialog sent to the
// bottom stays over the window it belongs to.
void KeepOwnedAboveOwners(std::vector<HWND>& order) {
  for (size_t pass = 0; pass < order.size(); ++pass) {
    bool moved = false;
    for (size_t i = 0; i < order.size(); ++i) {
      const Window* w = Find(order[i]);
      if (!w || !w->owner) continue;
      auto owner = std::find(order.begin(), order.end(), w->owner);
      if (owner == order.end() || owner < order.begin() + static_cast<std::ptrdiff_t>(i)) continue;
      const HWND h = order[i];
      order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
      order.insert(std::find(order.begin(), order.end(), w->owner) + 1, h);
      moved = true;
      break;
    }
    if (!moved) return;
  }
}

// Moves a window in its stacking order: to the top, to the bottom, or just under another.
void Restack(Window& w, HWND after) {
  const bool top = after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
  if (!IsSpecial(after) && (!Find(after) || after == w.handle)) return;
  if (w.IsChild()) {
    Window* parent = Find(w.parent);
    if (!parent) return;
    auto& order = parent->children;  // topmost first
    order.erase(std::find(order.begin(), order.end(), w.handle));
    if (top)
      order.insert(order.begin(), w.handle);
    else if (after == HWND_BOTTOM)
      order.push_back(w.handle);
    else
      order.insert(std::find(order.begin(), order.end(), after) + 1, w.handle);
    return;
  }
  auto& order = WindowSystem().topLevel;  // bottom first
  auto at = std::find(order.begin(), order.end(), w.handle);
  if (at == order.end()) return;
  order.erase(at);
  if (top)
    order.push_back(w.handle);
  else if (after == HWND_BOTTOM)
    order.insert(order.begin(), w.handle);
  else
    order.insert(std::find(order.begin(), order.end(), after), w.handle);
  KeepOwnedAboveOwners(order);
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

extern "C" BOOL WINAPI SetWindowPos(HWND window, HWND after, int x, int y, int width, int height,
                                    UINT flags) {
  Window* w = Find(window);
  if (!w || window == WindowSystem().desktop) return FALSE;  // the desktop stays the screen's
  if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
    const RECT r = w->rect;
    if (flags & SWP_NOMOVE) x = r.left, y = r.top;
    if (flags & SWP_NOSIZE) width = r.right - r.left, height = r.bottom - r.top;
    MoveWindow(window, x, y, width, height, !(flags & SWP_NOREDRAW));
  }
  if (!(flags & SWP_NOZORDER))
    if (Window* still = Find(window)) Restack(*still, after);
  if (flags & SWP_SHOWWINDOW) ShowWindow(window, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
  // A child placed so is activated in its parent, as a document is when it is brought up.
  if (const Window* still = Find(window);
      still && still->IsChild() && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)))
    SendMessage(window, WM_CHILDACTIVATE, 0, 0);
  if (const Window* still = Find(window)) platform::user::paint::ShowNow(*still);
  return TRUE;
}
