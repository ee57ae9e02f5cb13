#include "shell/dialog_runner.h"

#include "settings/app_globals.h"

INT_PTR RunModalDialog(LPCSTR templateName, HWND owner, DLGPROC procedure) {
  const DLGPROC instance = MakeProcInstance(procedure, appInstance);
  const INT_PTR result = DialogBox(appInstance, templateName, owner, instance);
  // Where procedure instances are a macro that yields its argument, nothing is left to free.
  static_cast<void>(FreeProcInstance(instance));
  return result;
}
