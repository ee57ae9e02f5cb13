#include "shell/program_box.h"

#include "resources/resource_ids.h"
#include "settings/directory_prep.h"
#include "settings/name_check.h"
#include "settings/project_paths.h"
#include "settings/project_settings.h"
#include "shell/dialog_field.h"
#include "shell/dialog_runner.h"

namespace {

void FocusProgramName(HWND dialog) {
  SetFocus(GetDlgItem(dialog, IDC_PROGRAMNAME));
}

// The paths composed from the directory must fit their fields; a longer directory is refused
// here, before anything is created on disk.
int CheckPathLength(HWND dialog) {
  if (OutputPathsFit(projectSettings.directory, projectSettings.programName)) {
    return 0;
  }
  MessageBox(dialog, "Directory name is too long for the project's file names",
             "Cannot use directory -- choose a shorter name", MB_OK);
  return -1;
}

// Each field is written before its check, so a refused entry stays in it. The directory is read
// only once the name has passed: one press of OK reports at most one problem.
bool EntriesPass(HWND dialog) {
  ReadDialogField(dialog, projectSettings.programName, IDC_PROGRAMNAME, FIELD_SIZE);
  if (ValidateProgramName(projectSettings.programName, dialog) == -1) {
    return false;
  }
  ReadDialogField(dialog, projectSettings.directory, IDC_DIRECTORY, FIELD_SIZE);
  return CheckPathLength(dialog) != -1 && PrepareDirectory(projectSettings.directory, dialog) != -1;
}

}  // namespace

INT_PTR RunProgramBox(HWND owner) {
  return RunModalDialog("ProgramBox", owner, PROGRAMBOXFUNC);
}

extern "C" INT_PTR CALLBACK PROGRAMBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FocusProgramName(dialog);
      return FALSE;  // the focus stays where it was put
    case WM_COMMAND:
      // Only the dialog's own buttons act: Escape closes nothing.
      if (LOWORD(wParam) == IDC_OK) {
        if (EntriesPass(dialog)) {
          EndDialog(dialog, IDOK);
          return TRUE;
        }
        // Back to the name field, whichever check failed; both fields keep what was typed.
        SendMessage(dialog, WM_INITDIALOG, 0, 0);
        return FALSE;
      }
      if (LOWORD(wParam) == IDC_CANCEL) {
        EndDialog(dialog, 0);
      }
      return FALSE;
    default:
      return FALSE;
  }
}
