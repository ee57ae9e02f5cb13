#include "handles/handle_table.h"
#include "user/controls/button/button.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kButtonClass{"button", ButtonWindowProc, DrawButton, NewState<ButtonState>};

bool IsButton(const Window& window) {
  return window.BuiltIn() == &kButtonClass;
}

bool IsPushButton(const Window& window) {
  const DWORD type = ButtonType(window.style);
  return IsButton(window) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

HWND DefaultOrFocusedButton(HWND parent) {
  Window* p = Find(parent);
  if (!p) return nullptr;
  if (Window* f = Find(S().focus); f && f->IsChild() && f->parent == parent && IsPushButton(*f))
    return f->handle;
  for (HWND child : p->children)
    if (Window* c = Find(child); c && IsButton(*c) && ButtonType(c->style) == BS_DEFPUSHBUTTON)
      return child;
  return nullptr;
}

namespace {

void Click(HWND handle) {
  Window* w = Find(handle);
  if (!w || !w->IsChild()) return;
  SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id),
              MAKELONG(handles::Number(handle), BN_CLICKED));
}

}  // namespace

LRESULT CALLBACK ButtonWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  ButtonState* state = StateOf<ButtonState>(w);
  if (!state) return DefWindowProc(handle, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_BUTTON |
             (ButtonType(w->style) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case WM_LBUTTONDOWN:
      SetFocus(handle);
      if (Find(handle)) state->pressed = true;
      return 0;
    case WM_LBUTTONUP: {
      bool wasPressed = state->pressed;
      state->pressed = false;
      int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
      RECT r = ScreenRect(*w);
      if (wasPressed && x >= 0 && y >= 0 && x < r.right - r.left && y < r.bottom - r.top)
        Click(handle);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) Click(handle);
      return 0;
    case BM_SETSTYLE:
      w->style = (w->style & ~static_cast<DWORD>(BS_TYPEMASK)) | ButtonType(wParam);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
