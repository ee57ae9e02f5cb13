// The build-instructions dialog that ends every Make Program run past its input dialogs: the
// project's directory and the three files that go into the development environment's project.
#ifndef SHELL_BUILD_INSTRUCTIONS_H
#define SHELL_BUILD_INSTRUCTIONS_H

#include <windows.h>

// 1 when closed with Ok, -1 when the dialog cannot be created.
INT_PTR ShowBuildInstructions(HWND owner);

// Not exported: handed to the dialog manager directly.
INT_PTR CALLBACK COMPILENLINKFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
