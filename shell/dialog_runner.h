// Runs a modal dialog of the program's resources the way each of its dialogs is run: through a
// procedure instance bound to the program's instance, released again when the dialog has ended.
#ifndef SHELL_DIALOG_RUNNER_H
#define SHELL_DIALOG_RUNNER_H

#include <windows.h>

// The value the procedure ended the dialog with, or -1 when the dialog could not be created.
INT_PTR RunModalDialog(LPCSTR templateName, HWND owner, DLGPROC procedure);

#endif
