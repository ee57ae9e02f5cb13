// Finding windows: by relation (GetWindow), by class and title (FindWindow), by enumeration and
// by a point, in the stacking order, topmost first. Child windows stack in creation order, the
// first made on top, as dialog controls are in template order.
#include <algorithm>

#include "user/class_registry.h"
#include "user/geometry.h"
#include "user/input.h"
#include "user/state.h"
#include "user/text_util.h"
#include "user/window.h"

namespace platform::user {
namespace {

// The window's siblings, topmost first.
std::vector<HWND> Siblings(const Window& w) {
  if (w.IsChild()) {
    const Window* parent = Find(w.parent);
    return parent ? parent->children : std::vector<HWND>{};
  }
  return std::vector<HWND>(WindowSystem().topLevel.rbegin(), WindowSystem().topLevel.rend());
}

HWND Live(HWND handle) {
  const Window* w = Find(handle);
  return w && !w->destroyed ? handle : nullptr;
}

// The top-level windows, topmost first, or a window's children; the desktop's are the top-level
// windows.
std::vector<HWND> ChildrenOf(HWND parent) {
  if (!parent || parent == WindowSystem().desktop)
    return std::vector<HWND>(WindowSystem().topLevel.rbegin(), WindowSystem().topLevel.rend());
  const Window* w = Find(parent);
  return w ? w->children : std::vector<HWND>{};
}

// Calls proc for each window of the list taken now and, with descend, for each one's descendants
// after it; false once proc has said to stop.
bool Enumerate(const std::vector<HWND>& list, WNDENUMPROC proc, LPARAM lParam, bool descend) {
  for (HWND h : list) {
    if (!Live(h)) continue;
    if (!proc(h, lParam)) return false;
    if (descend && Live(h) && !Enumerate(ChildrenOf(h), proc, lParam, true)) return false;
  }
  return true;
}

// The one task of the platform: every window belongs to it.
HTASK TheTask() {
  return reinterpret_cast<HTASK>(static_cast<uintptr_t>(1));
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

extern "C" {

HWND WINAPI GetWindow(HWND window, UINT relation) {
  const Window* w = Find(window);
  if (!w) return nullptr;
  if (window == WindowSystem().desktop) return relation == GW_CHILD ? GetTopWindow(nullptr) : nullptr;
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : Live(w->owner);
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : Live(w->children.front());
  std::vector<HWND> siblings = Siblings(*w);
  siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [](HWND h) { return !Live(h); }),
                 siblings.end());
  auto at = std::find(siblings.begin(), siblings.end(), window);
  if (at == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return at + 1 == siblings.end() ? nullptr : *(at + 1);
    case GW_HWNDPREV:
      return at == siblings.begin() ? nullptr : *(at - 1);
    default:
      return nullptr;
  }
}

HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName) {
  std::shared_ptr<WindowClass> wanted;
  if (className) {
    wanted = FindClass(className);
    if (!wanted) return nullptr;
  }
  for (auto it = WindowSystem().topLevel.rbegin(); it != WindowSystem().topLevel.rend(); ++it) {
    const Window* w = Find(*it);
    if (!w || w->destroyed || (wanted && w->windowClass != wanted)) continue;
    if (windowName && !EqualsIgnoringCase(w->text, windowName)) continue;
    return w->handle;
  }
  return nullptr;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  return Enumerate(ChildrenOf(nullptr), proc, lParam, false);
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc || (parent && !Live(parent))) return FALSE;
  return Enumerate(ChildrenOf(parent), proc, lParam, true);
}

HTASK WINAPI GetWindowTask(HWND window) {
  return Live(window) ? TheTask() : nullptr;
}

BOOL WINAPI EnumTaskWindows(HTASK task, WNDENUMPROC proc, LPARAM lParam) {
  if (!proc || task != TheTask()) return FALSE;
  return Enumerate(ChildrenOf(nullptr), proc, lParam, false);
}

BOOL WINAPI IsChild(HWND parent, HWND window) {
  const Window* w = Find(window);
  return w && Find(parent) && w->IsChild() && parent != window && IsDescendant(window, parent);
}

HWND WINAPI GetTopWindow(HWND window) {
  for (HWND h : ChildrenOf(window))
    if (Live(h)) return h;
  return nullptr;
}

HWND WINAPI GetNextWindow(HWND window, UINT relation) {
  if (relation != GW_HWNDNEXT && relation != GW_HWNDPREV) return nullptr;
  return GetWindow(window, relation);
}

BOOL WINAPI BringWindowToTop(HWND window) {
  if (!Live(window) || window == WindowSystem().desktop) return FALSE;
  return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

HWND WINAPI WindowFromPoint(POINT point) {
  Window* top = TopLevelAt(point.x, point.y);
  if (!top) return GetDesktopWindow();
  return ChildAt(*top, point.x, point.y)->handle;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) {
  const Window* w = Find(parent);
  if (!w || w->destroyed) return nullptr;
  RECT client;
  GetClientRect(parent, &client);
  if (point.x < client.left || point.x >= client.right || point.y < client.top ||
      point.y >= client.bottom)
    return nullptr;
  POINT screen = point;
  ClientToScreen(parent, &screen);
  for (HWND h : ChildrenOf(parent)) {
    const Window* c = Find(h);
    if (!c || c->destroyed) continue;
    const RECT r = ScreenRect(*c);
    if (screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom)
      return h;
  }
  return parent;
}

}  // extern "C"
