#include <algorithm>
#include <cstring>

#include "user/dialog/dialog.h"
#include "user/dialog/dialog_units.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "kernel/module.h"
#include "user/state.h"
#include "user/text_util.h"
#include "user/activation.h"
#include "user/controls/button/button.h"
#include "user/controls/static/static.h"

namespace platform::user::dialog {

RECT PlaceDialog(const res::DialogTemplate& t, HWND owner) {
  POINT origin{0, 0};
  if (Window* o = Find(TopLevelOf(owner))) {
    RECT client = ClientScreenRect(*o);
    origin = POINT{client.left, client.top};
  }
  RECT cells = UnitsToCells(t.x, t.y, t.cx, t.cy);
  int width = cells.right - cells.left, height = cells.bottom - cells.top;
  if (HasFrame(t.style, true)) {
    width += 2;
    height += 2;
  }
  int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  int x = origin.x + cells.left, y = origin.y + cells.top;
  x = std::max(0, std::min(x, columns - width));
  y = std::max(0, std::min(y, rows - height));
  return RECT{x, y, x + width, y + height};
}

namespace {

// A one-row text wider than its rectangle grows to its length, a centred one on both sides: in
// the platform's font such a text fits, and on a grid of average characters it must still be read.
RECT FitText(const res::DialogItem& item, RECT r) {
  const DWORD type = controls::StaticType(item.style);
  if (!EqualsIgnoringCase(item.className, "static") || (type != SS_LEFT && type != SS_CENTER) ||
      r.bottom - r.top != 1)
    return r;
  // The length counts what is displayed, so mnemonic marks are left out unless SS_NOPREFIX shows
  // them.
  int length = static_cast<int>(
      ((item.style & SS_NOPREFIX) ? item.text : StripMnemonic(item.text).text).size());
  int extra = length - (r.right - r.left);
  if (extra <= 0) return r;
  // A nine-character text centred in columns 10 to 14 has 5 extra: left becomes 8 and right 17.
  if (type == SS_CENTER) r.left -= extra / 2;
  r.right = r.left + length;
  if (r.left < 0) {
    r.right -= r.left;
    r.left = 0;
  }
  return r;
}

}  // namespace

HWND CreateDialogWindow(HINSTANCE instance, const res::DialogTemplate& t, HWND owner,
                        const RECT& placed) {
  std::vector<RECT> cells;
  RECT rect = placed;
  int clientWidth = rect.right - rect.left - (HasFrame(t.style, true) ? 2 : 0);
  int widest = clientWidth;
  for (const res::DialogItem& item : t.items) {
    cells.push_back(FitText(item, UnitsToCells(item.x, item.y, item.cx, item.cy)));
    if (cells.back().right > widest && cells.back().bottom - cells.back().top == 1 &&
        EqualsIgnoringCase(item.className, "static"))
      widest = cells.back().right;
  }
  if (widest > clientWidth) {
    rect.right += widest - clientWidth;
    int overflow = rect.right - WindowSystem().screen.Columns();
    if (overflow > 0) {
      int shift = std::min(overflow, static_cast<int>(rect.left));
      rect.left -= shift;
      rect.right -= shift;
    }
  }

  DWORD style = (t.style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
  // A template may name a class of the program's own, whose procedure hands what it does not
  // handle to DefDlgProc; the dialog manager's record goes on its window all the same.
  const char* className = t.className.empty() ? kDialogClass.name : t.className.c_str();
  HWND dialog =
      CreateWindow(className, t.caption.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                   rect.bottom - rect.top, TopLevelOf(owner), nullptr, instance, nullptr);
  if (!dialog) return nullptr;
  if (Window* d = Find(dialog)) {
    RECT offset = UnitsToCells(t.x, t.y, t.cx, t.cy);
    d->placement = Placement::kOverOwner;
    d->ownerOffset = POINT{offset.left, offset.top};
    if (!d->state) d->state = NewState<DialogState>();
  }
  DialogState* state = DialogOf(dialog);
  if (!state) {  // a class of another kind, a control's say, holds no dialog
    DestroyWindow(dialog);
    return nullptr;
  }
  for (size_t i = 0; i < t.items.size(); ++i) {
    const res::DialogItem& item = t.items[i];
    const RECT& r = cells[i];
    HWND control =
        CreateWindow(item.className.c_str(), item.text.c_str(), item.style | WS_CHILD, r.left,
                     r.top, r.right - r.left, r.bottom - r.top, dialog,
                     reinterpret_cast<HMENU>(static_cast<uintptr_t>(item.id)), instance, nullptr);
    if (!control) {
      DestroyWindow(dialog);
      return nullptr;
    }
    // Enter presses the first default push button; without one it sends IDOK.
    if (const Window* c = Find(control); c && !state->defaultSet && controls::IsButton(*c) &&
                                         controls::ButtonType(c->style) == BS_DEFPUSHBUTTON) {
      state->defaultId = item.id;
      state->defaultSet = true;
    }
  }
  return dialog;
}

// The controls must exist by now, since the first tab stop goes along with WM_INITDIALOG. The
// procedure is stored before the message is sent, or it would miss it.
void StartDialog(HWND dialog, DLGPROC proc, LPARAM param, bool show) {
  DialogState* state = DialogOf(dialog);
  if (!state) return;
  state->proc = proc;
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  LRESULT setFocus = SendMessage(dialog, WM_INITDIALOG, handles::Number(first), param);
  if (!Find(dialog)) return;
  // A zero answer means the procedure has set the focus itself, so it is left where it is.
  if (setFocus && first && Find(first)) FocusControl(first);
  // A dialog ended during WM_INITDIALOG is never shown.
  if (show && Find(dialog) && !state->ended) {
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
  }
}

// True only when this call did the disabling, which tells RunModal whether to enable the owner
// again. EnableWindow returns nonzero for a window that was already disabled, hence the negation.
bool DisableOwner(HWND owner) {
  // An owner that something else already disabled (a dialog running further out) stays so.
  return owner && !EnableWindow(owner, FALSE);
}

int RunModal(HWND dialog, HWND owner, bool reenableOwner, int filter) {
  HWND ownerTop = TopLevelOf(owner);
  DialogState* state = DialogOf(dialog);
  if (!state) {  // gone already, during WM_INITDIALOG
    if (ownerTop && reenableOwner) EnableWindow(ownerTop, TRUE);
    return -1;
  }
  // The record outlives the window (destroyed windows are kept until the reset), so the result
  // can be read after whatever happened during the loop.
  WindowSystem().modal.push_back(dialog);
  while (Find(dialog) && !state->ended) {
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // The owner may work while the user thinks, unless the dialog asks it not to be told.
      if (const Window* d = Find(dialog); owner && d && !(d->style & DS_NOIDLEMSG))
        SendMessage(owner, WM_ENTERIDLE, static_cast<WPARAM>(filter),
                    static_cast<LPARAM>(handles::Number(dialog)));
      if (!Find(dialog) || state->ended) break;
      if (!GetMessage(&msg, nullptr, 0, 0)) msg.message = WM_QUIT;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that waits outside
      break;
    }
    if (CallMsgFilter(&msg, filter)) continue;
    if (!HandleDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  std::erase(WindowSystem().modal, dialog);
  if (ownerTop && reenableOwner) EnableWindow(ownerTop, TRUE);
  if (Find(dialog)) DestroyWindow(dialog);
  if (Window* o = Find(ownerTop); o && o->Visible()) Activate(ownerTop);
  return state->ended ? static_cast<int>(state->result) : 0;
}

bool ReadTemplate(HINSTANCE instance, const char* name, res::DialogTemplate& t) {
  // Templates belong to a module, found through one of its instances.
  if (!kernel::IsInstance(instance)) return false;
  const res::Resource* resource = kernel::FindModuleResource(RT_DIALOG_ID, name);
  return resource && res::ReadDialog(resource->data.data(), resource->data.size(), t);
}

}  // namespace platform::user::dialog

using namespace platform::user;
using namespace platform::user::dialog;

extern "C" {

INT_PTR WINAPI DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                              DLGPROC dialogProc, LPARAM initParam) {
  // An owner that is no window fails before the template is looked at, with 0, not -1.
  if (owner && !IsWindow(owner)) return 0;
  platform::res::DialogTemplate t;
  if (!ReadTemplate(instance, templateName, t)) return -1;
  HWND dialog = CreateDialogWindow(instance, t, owner, PlaceDialog(t, owner));
  if (!dialog) return -1;
  DialogOf(dialog)->modal = true;
  HWND ownerTop = TopLevelOf(owner);
  bool disabled = DisableOwner(ownerTop);
  StartDialog(dialog, dialogProc, initParam, true);
  return RunModal(dialog, ownerTop, disabled);
}

INT_PTR WINAPI DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
  return DialogBoxParam(instance, templateName, owner, dialogProc, 0);
}

HWND WINAPI CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner,
                              DLGPROC dialogProc, LPARAM initParam) {
  if (owner && !IsWindow(owner)) return nullptr;
  platform::res::DialogTemplate t;
  if (!ReadTemplate(instance, templateName, t)) return nullptr;
  HWND dialog = CreateDialogWindow(instance, t, owner, PlaceDialog(t, owner));
  if (!dialog) return nullptr;
  StartDialog(dialog, dialogProc, initParam, (t.style & WS_VISIBLE) != 0);
  return Find(dialog) ? dialog : nullptr;
}

HWND WINAPI CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
  return CreateDialogParam(instance, templateName, owner, dialogProc, 0);
}

// Dialog units to cells, as the template's controls were placed.
BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
  // Each edge is rounded down by itself, so 10 horizontal units become column 2 and -1 becomes
  // column -1. Unlike UnitsToCells there is no minimum size: edges 0 and 3 both give column 0.
  if (!DialogOf(dialog) || !rect) return FALSE;
  *rect = RECT{FloorDiv(rect->left, kUnitsPerColumn), FloorDiv(rect->top, kUnitsPerRow),
               FloorDiv(rect->right, kUnitsPerColumn), FloorDiv(rect->bottom, kUnitsPerRow)};
  return TRUE;
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  DialogState* state = DialogOf(dialog);
  if (!state) return FALSE;
  state->ended = true;
  state->result = result;
  // A modeless dialog is only hidden; its window lives on until the program destroys it.
  if (!state->modal) ShowWindow(dialog, SW_HIDE);
  // Wakes the modal loop, which looks at the flag only when a message arrives.
  PostMessage(dialog, WM_NULL, 0, 0);
  return TRUE;
}

}  // extern "C"
