#include <algorithm>

#include "user/controls/static/static.h"
#include "user/paint/paint.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::controls {

const BuiltInClass kStaticClass{"static", StaticWindowProc, DrawStatic, NewState<StaticState>};

namespace {

// A one-row left-aligned text given later than its template (a file name, say) grows to the right
// as far as its length, the parent's client area and the next control on its row let it: the
// dialog manager widens template texts likewise, for the same grid of average characters.
void FitGivenText(Window& w) {
  if (StaticType(w.style) != SS_LEFT || w.rect.bottom - w.rect.top != 1 || !w.IsChild()) return;
  Window* parent = Find(w.parent);
  if (!parent) return;
  int length =
      static_cast<int>(((w.style & SS_NOPREFIX) ? w.text : StripMnemonic(w.text).text).size());
  if (length <= w.rect.right - w.rect.left) return;
  RECT client{};
  GetClientRect(w.parent, &client);
  int limit = client.right;
  for (HWND sibling : parent->children) {
    const Window* other = Find(sibling);
    if (!other || other == &w || other->rect.left < w.rect.right) continue;
    if (other->rect.top < w.rect.bottom && other->rect.bottom > w.rect.top)
      limit = std::min(limit, static_cast<int>(other->rect.left) - 1);
  }
  int right = std::min(static_cast<int>(w.rect.left) + length, limit);
  if (right > w.rect.right)
    MoveWindow(w.handle, w.rect.left, w.rect.top, right - w.rect.left, 1, FALSE);
}

}  // namespace

LRESULT CALLBACK StaticWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  StaticState* state = StateOf<StaticState>(w);
  if (!state) return DefWindowProc(handle, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      if (StaticType(w->style) == SS_ICON) state->icon = LoadIcon(nullptr, w->text.c_str());
      return 0;
    case WM_SETTEXT:
      SetTextOf(*w, reinterpret_cast<const char*>(lParam));
      if (StaticType(w->style) == SS_ICON) state->icon = LoadIcon(nullptr, w->text.c_str());
      FitGivenText(*w);
      if (!Find(handle)) return 1;
      paint::ShowNow(*w);
      return 1;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
