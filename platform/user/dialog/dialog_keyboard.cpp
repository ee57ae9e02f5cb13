// The dialog's keyboard: Tab among tab stops, arrows within a group, Enter and Escape, mnemonics.
#include <algorithm>

#include "user/controls/button/button.h"
#include "user/controls/static/static.h"
#include "user/dialog/dialog.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user::dialog {
namespace {

bool Reachable(const Window& w) {
  return w.Visible() && w.Enabled();
}

// The index of the control among the dialog's children; npos when it is none of them.
size_t IndexOf(const Window& dialog, HWND control) {
  auto it = std::find(dialog.children.begin(), dialog.children.end(), control);
  return it == dialog.children.end() ? std::string::npos
                                     : static_cast<size_t>(it - dialog.children.begin());
}

// The bounds [first, end) of the group holding the child at index: from the nearest WS_GROUP at
// or before it to the next WS_GROUP.
void GroupBounds(const Window& dialog, size_t index, size_t& first, size_t& end) {
  // With WS_GROUP on children 1 and 4, index 2 gives [1, 4). The end is looked for from first + 1,
  // as the group's own WS_GROUP would otherwise close it at once. Without any WS_GROUP the whole
  // list is one group.
  const std::vector<HWND>& c = dialog.children;
  first = index;
  while (first > 0) {
    const Window* w = Find(c[first]);
    if (w && (w->style & WS_GROUP)) break;
    --first;
  }
  end = first + 1;
  while (end < c.size()) {
    const Window* w = Find(c[end]);
    if (w && (w->style & WS_GROUP)) break;
    ++end;
  }
}

LRESULT CodeOf(HWND control) {
  return SendMessage(control, WM_GETDLGCODE, 0, 0);
}

bool IsRadio(HWND control) {
  // Both bits must be there; a control that answers with just one of them is no radio button.
  return (CodeOf(control) & (DLGC_BUTTON | DLGC_RADIOBUTTON)) == (DLGC_BUTTON | DLGC_RADIOBUTTON);
}

// A radio button reached by Tab gives way to the checked one of its group.
HWND CheckedOfGroup(HWND dialog, HWND radio) {
  // Walks the group forwards until it meets a checked button or is back at the start. With none
  // checked, the radio button Tab found keeps the focus.
  for (HWND h = radio;;) {
    if (SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED) return h;
    h = GetNextDlgGroupItem(dialog, h, FALSE);
    if (!h || h == radio) return radio;
  }
}

void Arrow(HWND dialog, HWND focus, bool previous) {
  // The focus may be in a window nested inside a control, so ControlOf first finds the dialog's
  // direct child, the only kind the group search knows.
  HWND next = GetNextDlgGroupItem(dialog, ControlOf(dialog, focus), previous);
  if (!next) return;
  if (!IsRadio(next)) {
    FocusControl(next);
    return;
  }
  // An automatic radio button follows the focus: reaching it checks it.
  SetFocus(next);
  // Looked up again because the focus change sends messages, whose handlers may destroy the
  // control. One that is already checked gets no second click.
  const Window* w = Find(next);
  if (w && controls::ButtonType(w->style) == BS_AUTORADIOBUTTON &&
      SendMessage(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
    SendMessage(next, BM_CLICK, 0, 0);
}

// A plain window the dialog keys are given to has no default id: IDOK stands for it.
void Enter(HWND dialog) {
  DialogState* state = DialogOf(dialog);
  HWND button = nullptr;
  UINT id = state ? state->defaultId : IDOK;
  if (const Window* f = Find(ControlOf(dialog, WindowSystem().focus));
      f && controls::IsPushButton(*f)) {
    button = f->handle;
    id = f->id;
  } else {
    button = GetDlgItem(dialog, id);
  }
  if (const Window* b = Find(button); b && !b->Enabled()) {
    MessageBeep(0);
    return;
  }
  Command(dialog, id, button);
}

// The control whose '&' letter is ch, searched from the one after the focus on: a button is
// clicked, a static text (or group box) sends the focus on to the control after it.
bool Mnemonic(HWND dialog, HWND focus, unsigned char ch) {
  const Window* d = Find(dialog);
  // Control characters and the blank are never mnemonics.
  if (!d || ch <= ' ' || d->children.empty()) return false;
  const unsigned char letter = FoldCase(ch);
  // A copy, since the messages sent in the loop run window procedures that may change the dialog's
  // list.
  const std::vector<HWND> children = d->children;
  const size_t n = children.size();
  const size_t at = IndexOf(*d, ControlOf(dialog, focus));
  const size_t start = at == std::string::npos ? 0 : at + 1;
  for (size_t k = 0; k < n; ++k) {
    // With six children and the focus on index 4 the order is 5, 0, 1, 2, 3, 4: the focused
    // control comes last, so a letter shared by several controls moves on from one to the next.
    const size_t i = (start + k) % n;
    const Window* c = Find(children[i]);
    if (!c || !Reachable(*c)) continue;
    const LRESULT code = CodeOf(c->handle);
    if (!(code & (DLGC_BUTTON | DLGC_STATIC))) continue;
    // SS_NOPREFIX is a static style; the same bit means something else in a button's style, so
    // buttons are left out of the test.
    const bool noPrefix = !controls::IsButton(*c) && (c->style & SS_NOPREFIX);
    if (noPrefix || MnemonicOf(c->text) != letter) continue;
    if (code & DLGC_BUTTON) {
      SendMessage(c->handle, BM_CLICK, 0, 0);
      return true;
    }
    // This search does not wrap round. The letter counts as used even when no fitting control
    // follows.
    for (size_t j = i + 1; j < n; ++j) {
      const Window* next = Find(children[j]);
      if (next && Reachable(*next) && !(CodeOf(next->handle) & DLGC_STATIC)) {
        FocusControl(next->handle);
        return true;
      }
    }
    return true;
  }
  return false;
}

}  // namespace

HWND ControlOf(HWND dialog, HWND window) {
  // Climbs the parents until one is a direct child of the dialog; the dialog itself therefore
  // gives nullptr.
  for (Window* w = Find(window); w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (w->IsChild() && w->parent == dialog) return w->handle;
  return nullptr;
}

void FocusControl(HWND control) {
  SetFocus(control);
  // 0 to -1 selects the whole text. Only controls that report DLGC_HASSETSEL are sent it.
  if (Find(control) && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
    SendMessage(control, EM_SETSEL, 0, -1);
}

HWND TabTarget(HWND dialog, bool backwards) {
  HWND next = GetNextDlgTabItem(dialog, ControlOf(dialog, WindowSystem().focus), backwards);
  return next && IsRadio(next) ? CheckedOfGroup(dialog, next) : next;
}

bool HandleDialogMessage(HWND dialog, LPMSG msg) {
  if (!Find(dialog) || !msg || !msg->hwnd || !IsDescendant(msg->hwnd, dialog)) return false;
  const UINT message = msg->message;
  if (message == WM_KEYDOWN || message == WM_CHAR || message == WM_SYSCHAR) {
    LRESULT code =
        SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    if (message == WM_SYSCHAR ||
        (message == WM_CHAR && !(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))) {
      if (Mnemonic(dialog, msg->hwnd, static_cast<unsigned char>(msg->wParam))) return true;
    } else if (message == WM_KEYDOWN && !(code & DLGC_WANTALLKEYS)) {
      switch (msg->wParam) {
        case VK_TAB:
          if (code & DLGC_WANTTAB) break;
          if (HWND next = TabTarget(dialog, WindowSystem().shiftDown)) FocusControl(next);
          return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
          if (code & DLGC_WANTARROWS) break;
          Arrow(dialog, msg->hwnd, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
          return true;
        case VK_RETURN:
          Enter(dialog);
          return true;
        case VK_ESCAPE:
          Command(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
          return true;
        default:
          break;
      }
    }
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return true;
}

}  // namespace platform::user::dialog

using namespace platform::user;
using namespace platform::user::dialog;

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const Window* d = Find(dialog);
  if (!d || d->children.empty()) return nullptr;
  if (control == dialog) control = nullptr;  // the search starts at the first control
  const size_t n = d->children.size();
  size_t at = control ? IndexOf(*d, control) : std::string::npos;
  if (control && at == std::string::npos) return nullptr;
  // Without a control the search starts before the first or after the last.
  if (!control) at = previous ? 0 : n - 1;
  for (size_t k = 1; k <= n; ++k) {
    const size_t i = previous ? (at + n - k) % n : (at + k) % n;
    const Window* c = Find(d->children[i]);
    if (c && (c->style & WS_TABSTOP) && Reachable(*c)) return c->handle;
  }
  return control;
}

HWND WINAPI GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const Window* d = Find(dialog);
  if (!d || d->children.empty()) return nullptr;
  if (control == dialog) control = nullptr;
  if (!control) {
    if (previous) return nullptr;
    for (HWND child : d->children)
      if (const Window* c = Find(child); c && Reachable(*c)) return child;
    return nullptr;
  }
  const size_t at = IndexOf(*d, control);
  if (at == std::string::npos) return nullptr;
  size_t first = 0, end = 0;
  GroupBounds(*d, at, first, end);
  const size_t n = end - first;
  for (size_t k = 1; k < n; ++k) {
    const size_t i = first + (previous ? (at - first + n - k) % n : (at - first + k) % n);
    if (const Window* c = Find(d->children[i]); c && Reachable(*c)) return c->handle;
  }
  return control;
}

BOOL WINAPI IsDialogMessage(HWND dialog, LPMSG msg) {
  if (CallMsgFilter(msg, MSGF_DIALOGBOX)) return TRUE;
  return HandleDialogMessage(dialog, msg);
}

}  // extern "C"
