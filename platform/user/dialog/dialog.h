// The dialog room: the dialog manager (dialog_manager.cpp: templates, the dialog class, modal
// loops, keyboard navigation), message boxes built on it (message_box.cpp) and dialog units
// (dialog_units.h). It may include the base room (user/*.h), handles/, kernel/ and res/.
#ifndef PLATFORM_USER_DIALOG_DIALOG_H
#define PLATFORM_USER_DIALOG_DIALOG_H

#include <windows.h>

#include "res/resource_format.h"

namespace platform::user::dialog {

// For the rest of the window system.
LRESULT CALLBACK DialogWindowProc(HWND, UINT, WPARAM, LPARAM);
HWND DefaultOrFocusedButton(HWND dialog);

// The dialog manager's inner steps, shared by DialogBox, CreateDialog and MessageBox.

// The named template of the instance's module; false when there is none or it is damaged.
bool ReadTemplate(HINSTANCE instance, const char* name, res::DialogTemplate& dialog);
// Makes the dialog window (at rect, screen cells) and its controls in template order; nullptr,
// with nothing left behind, when a control cannot be made. The dialog stays hidden.
HWND CreateDialogWindow(HINSTANCE instance, const res::DialogTemplate& dialog, HWND owner,
                        const RECT& rect);
// Where a template's dialog goes: relative to the owner's client area, kept on the screen.
RECT PlaceDialog(const res::DialogTemplate& dialog, HWND owner);
// WM_INITDIALOG and the focus rule, then shows the dialog when asked to.
void StartDialog(HWND dialog, DLGPROC proc, bool show);
// Disables the owner (a top-level window) when it is enabled; true when it did.
bool DisableOwner(HWND owner);
// Runs the modal loop until EndDialog, enables the owner again when DisableOwner disabled it,
// destroys the dialog and returns the EndDialog value.
int RunModal(HWND dialog, HWND owner, bool reenableOwner);

}  // namespace platform::user::dialog

#endif
