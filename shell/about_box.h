// The About box: fixed texts and the program's icon; any command closes it, Escape included.
#ifndef SHELL_ABOUT_BOX_H
#define SHELL_ABOUT_BOX_H

#include <windows.h>

void ShowAboutBox(HWND owner);

extern "C" INT_PTR CALLBACK ABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
