// The Make Program command: the input dialogs, then the generation of the project's files.
#ifndef SHELL_MAKE_PROGRAM_H
#define SHELL_MAKE_PROGRAM_H

#include <windows.h>

// Owner of every dialog and message box of the sequence: the main window.
void MakeProgram(HWND window);

#endif
