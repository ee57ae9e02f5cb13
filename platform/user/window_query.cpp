// Finding windows: by relation (GetWindow) and by class and title (FindWindow), in the stacking
// order, topmost first. Child windows stack in creation order, the first made on top, as dialog
// controls are in template order.
#include <algorithm>

#include "user/class_registry.h"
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
  return std::vector<HWND>(S().topLevel.rbegin(), S().topLevel.rend());
}

HWND Live(HWND handle) {
  const Window* w = Find(handle);
  return w && !w->destroyed ? handle : nullptr;
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

extern "C" {

HWND WINAPI GetWindow(HWND window, UINT relation) {
  const Window* w = Find(window);
  if (!w) return nullptr;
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
  for (auto it = S().topLevel.rbegin(); it != S().topLevel.rend(); ++it) {
    const Window* w = Find(*it);
    if (!w || w->destroyed || (wanted && w->windowClass != wanted)) continue;
    if (windowName && !EqualsIgnoringCase(w->text, windowName)) continue;
    return w->handle;
  }
  return nullptr;
}

}  // extern "C"
