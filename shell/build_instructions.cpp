/*
 * Shows the user which files to build, reading names from the project record when the dialog
 * opens, so programName and directory must be set by then.
 */
#include "shell/build_instructions.h"

#include <string>

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "settings/app_globals.h"

namespace {

void ShowProjectFiles(HWND dialog) {
  const std::string name = GetProgramName();
  SetDlgItemText(dialog, IDC_BUILDDIR, GetDirectory());
  SetDlgItemText(dialog, IDC_BUILDSOURCE, (name + ".c").c_str());
  SetDlgItemText(dialog, IDC_BUILDDEF, (name + ".def").c_str());
  SetDlgItemText(dialog, IDC_BUILDRC, (name + ".rc").c_str());
  // Works together with the FALSE returned for WM_INITDIALOG: on TRUE the dialog manager would set
  // the focus itself.
  SetFocus(GetDlgItem(dialog, IDC_OK));
}

}  // namespace

INT_PTR ShowBuildInstructions(HWND owner) {
  return DialogBox(appInstance, "COMPILENLINK", owner, COMPILENLINKFUNC);
}

INT_PTR CALLBACK COMPILENLINKFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowProjectFiles(dialog);
      return FALSE;  // the focus stays on Ok
    case WM_COMMAND:
      // Only Ok closes it: Escape does nothing.
      if (LOWORD(wParam) == IDC_OK) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      // Escape arrives as IDCANCEL, 2, which differs from IDC_OK, 1028, and so ends here.
      return FALSE;
    default:
      return FALSE;
  }
}
