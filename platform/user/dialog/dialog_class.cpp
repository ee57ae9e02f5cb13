// The dialog class: a dialog's record, its procedure (calling the program's dialog procedure
// first) and its painter.
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/controls/button/button.h"
#include "user/dialog/dialog.h"
#include "user/geometry.h"
#include "user/paint/canvas.h"
#include "user/state.h"

namespace platform::user::dialog {
namespace {

void DrawDialog(const paint::Canvas& canvas, const Window& window) {
  canvas.Fill(ClientScreenRect(window), gdi::SysCellColor(COLOR_WINDOWTEXT),
              gdi::SysCellColor(COLOR_WINDOW));
}

}  // namespace

const BuiltInClass kDialogClass{
    "#32770", DialogWindowProc, DrawDialog, NewState<DialogState>, nullptr, true};

DialogState* DialogOf(HWND window) {
  Window* w = Find(window);
  return StateOf<DialogState>(w);
}

void SetDefaultId(HWND dialog, UINT id) {
  DialogState* state = DialogOf(dialog);
  if (!state) return;
  if (const Window* old = Find(GetDlgItem(dialog, state->defaultId));
      old && controls::IsButton(*old) && controls::ButtonType(old->style) == BS_DEFPUSHBUTTON)
    SendMessage(old->handle, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  if (const Window* now = Find(GetDlgItem(dialog, id)); now && controls::IsPushButton(*now))
    SendMessage(now->handle, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  if ((state = DialogOf(dialog))) {
    state->defaultId = id;
    state->defaultSet = true;
  }
}

void Command(HWND dialog, UINT id, HWND control) {
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
              MAKELONG(handles::Number(control), BN_CLICKED));
}

LRESULT CALLBACK DialogWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = DialogOf(handle);
  if (!state) return DefWindowProc(handle, message, wParam, lParam);
  if (state->proc) {
    BOOL handled = state->proc(handle, message, wParam, lParam);
    if (handled) return handled;
    if (!Find(handle)) return 0;
  }
  switch (message) {
    case WM_INITDIALOG:
      return 0;
    case DM_GETDEFID:
      return MAKELONG(state->defaultId, DC_HASDEFID);
    case DM_SETDEFID:
      SetDefaultId(handle, wParam);
      return TRUE;
    case WM_NEXTDLGCTL:
      // lParam's low word set: wParam names the control; else the next (or, wParam set, the
      // previous) tab stop.
      if (LOWORD(lParam)) {
        // Only a control of this dialog: any other window is no place for its focus.
        if (HWND control = handles::ToHandle<HWND>(wParam);
            control && ControlOf(handle, control) == control)
          FocusControl(control);
      } else if (HWND next = TabTarget(handle, wParam != 0))
        FocusControl(next);
      return 0;
    case WM_SETFOCUS:
      // The dialog passes the keys on to its first tab stop, a hidden control's say.
      if (HWND first = GetNextDlgTabItem(handle, nullptr, FALSE)) FocusControl(first);
      return 0;
    case WM_CLOSE:
      Command(handle, IDCANCEL, GetDlgItem(handle, IDCANCEL));
      return 0;
    case WM_ERASEBKGND:
      // The window system draws the background of its own dialog class; a program's class is
      // erased with its brush.
      if (const Window* w = Find(handle); w && !w->DrawnBySystem())
        return DefWindowProc(handle, message, wParam, lParam);
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(handle, &paint);
      EndPaint(handle, &paint);
      return 0;
    }
    default:
      return DefWindowProc(handle, message, wParam, lParam);
  }
}

}  // namespace platform::user::dialog

extern "C" LRESULT WINAPI DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::user::dialog::DialogWindowProc(dialog, message, wParam, lParam);
}
