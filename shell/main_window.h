// shell/ is the program's top: WinMain, the main window, command dispatch and the dialogs. It may
// include generator/, settings/, resources/resource_ids.h and the platform's API headers.
//
// The main window: its class and its window procedure. The window shows nothing of its own; it
// carries the menu from which every command starts.
#ifndef SHELL_MAIN_WINDOW_H
#define SHELL_MAIN_WINDOW_H

#include <windows.h>

// 1 when the class "Skelmint" was registered, 0 when not.
int RegisterMainClass(HINSTANCE instance);

extern "C" LRESULT CALLBACK SKELMINTWNDPROC(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

#endif
