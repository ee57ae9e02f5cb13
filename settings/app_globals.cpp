/*
 * Defines the two shared handles, both null until start-up code assigns them.
 */
#include "settings/app_globals.h"

HWND mainWindow = nullptr;
HINSTANCE appInstance = nullptr;
