/*
 * Turns the messages sent to a button into its check state, its pushed-in look and the click its
 * parent hears of. Mouse release, Space and BM_CLICK all end in Click, the one place that sends
 * BN_CLICKED. Changes of the check state go through SetCheck, which bounds the value by the
 * button's kind and redraws. Moving the focus can run other windows' code, so the handle is looked
 * up again before the state is used.
 */
#include "handles/handle_table.h"
#include "user/controls/button/button.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::controls {

const BuiltInClass kButtonClass{.name = "button",
                                .proc = ButtonWindowProc,
                                .paint = DrawButton,
                                .makeState = NewState<ButtonState>,
                                .paintOver = DrawButtonOver};

bool IsButton(const Window& window) {
  // A window is known as a button by the address of its class record, so there must be only one
  // kButtonClass.
  return window.BuiltIn() == &kButtonClass;
}

bool IsPushButton(const Window& window) {
  const DWORD type = ButtonType(window.style);
  return IsButton(window) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsRadioButton(const Window& window) {
  const DWORD type = ButtonType(window.style);
  return IsButton(window) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

HWND DefaultOrFocusedButton(HWND parent) {
  Window* p = Find(parent);
  if (!p) return nullptr;
  // A focused check box or radio button fails this test, and Enter then falls to the default
  // button.
  if (Window* f = Find(WindowSystem().focus);
      f && f->IsChild() && f->parent == parent && IsPushButton(*f))
    return f->handle;
  for (HWND child : p->children)
    if (Window* c = Find(child); c && IsButton(*c) && ButtonType(c->style) == BS_DEFPUSHBUTTON)
      return child;
  return nullptr;
}

namespace {

// The highest check state each kind keeps: push buttons and group boxes keep none.
UINT MaxCheck(DWORD style) {
  switch (ButtonType(style)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return BST_CHECKED;
    case BS_3STATE:
    case BS_AUTO3STATE:
      return BST_INDETERMINATE;
    default:
      return BST_UNCHECKED;
  }
}

void SetCheck(Window& w, ButtonState& state, UINT check) {
  // BST_INDETERMINATE (2) sent to a two-state box is kept as BST_CHECKED (1); a push button or
  // group box stays at 0.
  const UINT kept = check > MaxCheck(w.style) ? MaxCheck(w.style) : check;
  if (kept == state.check) return;
  state.check = kept;
  paint::ShowNow(w);
}

// An automatic radio button checked by a click unchecks the other automatic radio buttons of its
// group: the siblings from the nearest WS_GROUP at or before it to the next WS_GROUP.
void UncheckGroupOf(const Window& w) {
  const Window* parent = Find(w.parent);
  if (!parent) return;
  const std::vector<HWND>& siblings = parent->children;
  size_t at = 0;
  while (at < siblings.size() && siblings[at] != w.handle) ++at;
  // With siblings A (WS_GROUP), B, C, D (WS_GROUP) and C clicked, first goes from 2 back to 0; the
  // loop below then clears A and B and stops at D.
  size_t first = at;
  while (first > 0) {
    const Window* s = Find(siblings[first]);
    if (s && (s->style & WS_GROUP)) break;
    --first;
  }
  for (size_t i = first; i < siblings.size(); ++i) {
    Window* s = Find(siblings[i]);
    if (!s) continue;
    // The sibling at first usually bears WS_GROUP itself, so only a later one ends the group.
    if (i > first && (s->style & WS_GROUP)) break;
    if (s != &w && IsButton(*s) && ButtonType(s->style) == BS_AUTORADIOBUTTON)
      if (ButtonState* other = StateOf<ButtonState>(s)) SetCheck(*s, *other, BST_UNCHECKED);
  }
}

// What a click does: the automatic kinds change their state first, so that the parent reading it
// on BN_CLICKED finds the new one.
void Click(HWND handle) {
  Window* w = Find(handle);
  ButtonState* state = StateOf<ButtonState>(w);
  if (!state) return;
  switch (ButtonType(w->style)) {
    case BS_AUTOCHECKBOX:
      SetCheck(*w, *state, state->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
      break;
    case BS_AUTO3STATE:
      // Unchecked (0), checked (1), indeterminate (2), then unchecked again.
      SetCheck(*w, *state, (state->check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON:
      if (w->IsChild()) UncheckGroupOf(*w);
      SetCheck(*w, *state, BST_CHECKED);
      break;
    // The plain kinds keep their check as it is: the parent changes it with BM_SETCHECK when it
    // hears of the click.
    default:
      break;
  }
  if (!w->IsChild()) return;
  SendMessage(w->parent, WM_COMMAND, static_cast<WPARAM>(w->id),
              MAKELONG(handles::Number(handle), BN_CLICKED));
}

LRESULT DialogCode(const Window& w) {
  switch (ButtonType(w.style)) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

}  // namespace

LRESULT CALLBACK ButtonWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(handle);
  ButtonState* state = StateOf<ButtonState>(w);
  if (!state) return DefWindowProc(handle, message, wParam, lParam);
  const bool groupBox = ButtonType(w->style) == BS_GROUPBOX;
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(*w);
    case WM_NCHITTEST:
      // The mouse passes through to the controls the box surrounds.
      if (groupBox) return HTTRANSPARENT;
      return DefWindowProc(handle, message, wParam, lParam);
    case WM_LBUTTONDOWN:
      if (groupBox) return 0;
      SetFocus(handle);
      // The focus change may have destroyed the button, and its state with it.
      if (Find(handle)) state->pressed = true;
      return 0;
    case WM_LBUTTONUP: {
      bool wasPressed = state->pressed;
      // Cleared before Click, whose message to the parent may destroy the button; state is not
      // touched after that.
      state->pressed = false;
      // The offsets are signed, since a release left of or above the button gives negative ones:
      // 0xFFFF is -1, not 65535.
      int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
      RECT r = ScreenRect(*w);
      if (wasPressed && x >= 0 && y >= 0 && x < r.right - r.left && y < r.bottom - r.top)
        Click(handle);
      return 0;
    }
    case WM_KEYDOWN:
      // A terminal reports no key's release: Space clicks as it goes down.
      if (wParam == VK_SPACE && !groupBox) Click(handle);
      return 0;
    case BM_CLICK:
      if (groupBox || !w->Enabled()) return 0;
      SetFocus(handle);
      if (Find(handle)) Click(handle);
      return 0;
    case BM_GETCHECK:
      return state->check;
    case BM_SETCHECK:
      SetCheck(*w, *state, wParam);
      return 0;
    case BM_GETSTATE:
      // A checked button that is pushed in and has the focus gives 1 | 4 | 8 = 13.
      return static_cast<LRESULT>(state->check | (state->highlighted ? BST_PUSHED : 0) |
                                  (WindowSystem().focus == handle ? BST_FOCUS : 0));
    case BM_SETSTATE:
      if (state->highlighted != (wParam != 0)) {
        state->highlighted = wParam != 0;
        paint::ShowNow(*w);
      }
      return 0;
    case BM_SETSTYLE:
      // Only the type bits are replaced; others such as WS_GROUP and BS_LEFTTEXT stay.
      w->style = (w->style & ~static_cast<DWORD>(BS_TYPEMASK)) | ButtonType(wParam);
      if (LOWORD(lParam)) paint::ShowNow(*w);
      return 0;
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::controls
