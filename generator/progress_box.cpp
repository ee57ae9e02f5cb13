/*
 * Shows progress text in a modeless dialog while the caller works. Opening fills two file-level
 * handles, each new text reaches the dialog procedure as a WM_USER message, and closing clears
 * both handles, so a repeated close does nothing.
 */
#include "generator/progress_box.h"

#include <cstring>

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "settings/app_globals.h"

namespace {

// Lives from OpenProgressBox to CloseProgressBox. The procedure instance exists even when the
// box could not be created.
HWND progressBox = nullptr;
DLGPROC progressProc = nullptr;

}  // namespace

void OpenProgressBox(HWND owner) {
  progressProc = MakeProcInstance(FILEBOXFUNC, appInstance);
  progressBox = CreateDialog(appInstance, "FileBox", owner, progressProc);
  if (progressBox == nullptr) MessageBox(owner, "Cannot create file dialog box", "", MB_OK);
}

void ShowProgress(const char* text) {
  if (progressBox == nullptr) return;
  char buffer[FIELD_SIZE];
  std::strncpy(buffer, text, FIELD_SIZE - 1);
  buffer[FIELD_SIZE - 1] = '\0';
  // SendMessage returns only after the procedure has handled the text, so the buffer on this stack
  // frame lives long enough; a posted message would outlast it.
  SendMessage(progressBox, WM_USER, 0, reinterpret_cast<LPARAM>(buffer));
}

void CloseProgressBox() {
  // The window goes first, since it still calls the procedure while being destroyed.
  if (progressBox != nullptr) DestroyWindow(progressBox);
  progressBox = nullptr;
  if (progressProc != nullptr) static_cast<void>(FreeProcInstance(progressProc));
  progressProc = nullptr;
}

extern "C" INT_PTR CALLBACK FILEBOXFUNC(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetDlgItemText(dialog, IDC_FILENAME, "Here I am");
  } else if (message == WM_USER) {
    SetDlgItemText(dialog, IDC_FILENAME, reinterpret_cast<LPCSTR>(lParam));
  }
  return 0;
}
