// The two handles every part of the program shares: the instance and the main window. They sit at
// the program's base, beside the settings record, so the generator and the dialogs read them
// without reaching up into the shell; WinMain sets them once the main window exists.
#ifndef SETTINGS_APP_GLOBALS_H
#define SETTINGS_APP_GLOBALS_H

#include <windows.h>

extern HWND mainWindow;
extern HINSTANCE appInstance;

#endif
