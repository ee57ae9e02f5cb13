// The two handles every part of the program shares, set by WinMain once the main window exists.
#ifndef SETTINGS_APP_GLOBALS_H
#define SETTINGS_APP_GLOBALS_H

#include <windows.h>

extern HWND mainWindow;
extern HINSTANCE appInstance;

#endif
