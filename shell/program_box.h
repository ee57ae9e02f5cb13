// The program dialog: the program name and the target directory. It stays open until both pass
// their checks or the user cancels.
#ifndef SHELL_PROGRAM_BOX_H
#define SHELL_PROGRAM_BOX_H

#include <windows.h>

// 1 on OK (programName valid, directory existing), 0 on Cancel, -1 when it cannot be created.
INT_PTR RunProgramBox(HWND owner);

extern "C" INT_PTR CALLBACK PROGRAMBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
