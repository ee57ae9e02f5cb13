// The program name check of the program dialog: the name becomes the stem of every generated
// file name, so it must be a short identifier.
#ifndef SETTINGS_NAME_CHECK_H
#define SETTINGS_NAME_CHECK_H

#include <windows.h>

// 0 when name is 1 to 8 letters and digits beginning with a letter; otherwise tells why in a
// message box owned by owner and returns -1 once the user has dismissed it.
int ValidateProgramName(const char* name, HWND owner);

#endif
