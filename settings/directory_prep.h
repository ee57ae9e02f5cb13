// Makes sure the target directory of the program dialog exists before any file is written there.
#ifndef SETTINGS_DIRECTORY_PREP_H
#define SETTINGS_DIRECTORY_PREP_H

#include <windows.h>

// 0 when directory exists, found or just created (one level only: its parent must exist);
// otherwise tells why in a message box owned by owner and returns -1 once it is dismissed.
int PrepareDirectory(const char* directory, HWND owner);

#endif
