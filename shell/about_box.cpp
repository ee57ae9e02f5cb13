#include "shell/about_box.h"

#include "shell/dialog_runner.h"

void ShowAboutBox(HWND owner) {
  RunModalDialog("About", owner, ABOUT);
}

extern "C" INT_PTR CALLBACK ABOUT(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, the Ok button
    case WM_COMMAND:
      EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}
