// The dialog room: the dialog class (dialog_class.cpp: its state, procedure and painter), the
// dialog manager (dialog_manager.cpp: templates, creation, modal loops), message boxes
// built on it (message_box.cpp), keyboard navigation (dialog_keyboard.cpp), the functions on a
// dialog's items (dialog_items.cpp) and dialog units (dialog_units.h). It may include the base room
// (user/*.h), controls/, paint/, gdi/, handles/, kernel/ and res/.
#ifndef PLATFORM_USER_DIALOG_DIALOG_H
#define PLATFORM_USER_DIALOG_DIALOG_H

#include <windows.h>

#include "res/resource_format.h"
#include "user/window.h"

namespace platform::user::dialog {

// The dialog manager's record of a dialog, hung on its window.
struct DialogState : ClassState {
  DLGPROC proc = nullptr;
  bool modal = false;
  bool ended = false;  // EndDialog was called; the modal loop ends at its next message
  INT_PTR result = 0;
  UINT defaultId = IDOK;    // what Enter sends when no push button has the focus (DM_SETDEFID)
  bool defaultSet = false;  // a default push button of the template or DM_SETDEFID gave it
};

// The dialog class, "#32770", which message boxes use too.
extern const BuiltInClass kDialogClass;
LRESULT CALLBACK DialogWindowProc(HWND, UINT, WPARAM, LPARAM);
// The record of a dialog's window, of the dialog class or a program's class named by its
// template; nullptr for any other window.
DialogState* DialogOf(HWND window);
// WM_COMMAND to the dialog as a click of the control (which may be nullptr) sends it.
void Command(HWND dialog, UINT id, HWND control);
// DM_SETDEFID: the push buttons' styles follow, so the new default is drawn as such.
void SetDefaultId(HWND dialog, UINT id);

// Keyboard navigation (dialog_keyboard.cpp).
// The dialog's child holding window, or window itself; nullptr when it is outside the dialog.
HWND ControlOf(HWND dialog, HWND window);
// The dialog manager's way to a control: an edit field it moves to has its whole text selected,
// so that typing replaces it.
void FocusControl(HWND control);
// Where Tab and Shift+Tab go: the next tab stop, or the checked radio button of its group.
HWND TabTarget(HWND dialog, bool backwards);
// IsDialogMessage past its message filter: a modal loop offers its messages to the filter with its
// own code first, so they are not offered twice.
bool HandleDialogMessage(HWND dialog, LPMSG msg);

// The dialog manager's inner steps, shared by DialogBox, CreateDialog and MessageBox.

// The named template of the instance's module; false when there is none or it is damaged.
bool ReadTemplate(HINSTANCE instance, const char* name, res::DialogTemplate& dialog);
// Makes the dialog window (at rect, screen cells) and its controls in template order; nullptr,
// with nothing left behind, when a control cannot be made. The dialog stays hidden.
HWND CreateDialogWindow(HINSTANCE instance, const res::DialogTemplate& dialog, HWND owner,
                        const RECT& rect);
// Where a template's dialog goes: relative to the owner's client area, kept on the screen.
RECT PlaceDialog(const res::DialogTemplate& dialog, HWND owner);
// WM_INITDIALOG (with param) and the focus rule, then shows the dialog when asked to.
void StartDialog(HWND dialog, DLGPROC proc, LPARAM param, bool show);
// Disables the owner (a top-level window) when it is enabled; true when it did.
bool DisableOwner(HWND owner);
// Runs the modal loop until EndDialog, enables the owner again when DisableOwner disabled it,
// destroys the dialog and returns the EndDialog value. filter: the MSGF_ code the loop offers
// each message to the message filter with, and tells the owner with WM_ENTERIDLE.
int RunModal(HWND dialog, HWND owner, bool reenableOwner, int filter = MSGF_DIALOGBOX);

}  // namespace platform::user::dialog

#endif
