/*
 * Runs the one-field dialogs: the shared message handler stores the field's text and ends with
 * IDOK, and only that result makes the runner invalidate the owner.
 */
#include "shell/text_entry_box.h"

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "shell/dialog_field.h"
#include "shell/dialog_runner.h"

INT_PTR HandleTextEntryMessage(HWND dialog, UINT message, WPARAM wParam, int controlId,
                               char* field) {
  switch (message) {
    case WM_INITDIALOG:
      SetFocus(GetDlgItem(dialog, controlId));
      // FALSE keeps the focus set here; TRUE would let the dialog manager move it to its default
      // control.
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_OK) {
        ReadDialogField(dialog, field, controlId, FIELD_SIZE);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDC_CANCEL) {
        EndDialog(dialog, 0);
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR RunTextEntryBox(LPCSTR templateName, HWND owner, DLGPROC procedure) {
  const INT_PTR result = RunModalDialog(templateName, owner, procedure);
  if (result == IDOK) {
    InvalidateRect(owner, nullptr, TRUE);
  }
  return result;
}
