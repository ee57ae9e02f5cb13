/*
 * Defines the main window and instance handles, null until they are assigned.
 */
#include "shell/app_globals.h"

HWND mainWindow = nullptr;
HINSTANCE appInstance = nullptr;
