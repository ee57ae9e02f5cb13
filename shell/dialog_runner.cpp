#include "shell/dialog_runner.h"

#include "settings/app_globals.h"

int RunModalDialog(LPCSTR templateName, HWND owner, DLGPROC procedure) {
  FARPROC instance = MakeProcInstance(reinterpret_cast<FARPROC>(procedure), appInstance);
  const int result =
      DialogBox(appInstance, templateName, owner, reinterpret_cast<DLGPROC>(instance));
  FreeProcInstance(instance);
  return result;
}
