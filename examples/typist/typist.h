/* typist.h -- menu commands, control ids and functions of Typist */

#ifndef TYPIST_H
#define TYPIST_H

#define IDM_ABOUT        100
#define IDM_EXIT         101

#ifndef RC_INVOKED
/* A dialog procedure's result is as wide as a pointer; the 16-bit headers,
   for which Borland C++ defines _Windows, have no name for it: a BOOL there. */
#if defined(_Windows) && !defined(_WIN32)
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
BOOL InitApplication(HINSTANCE hInstance);
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
LRESULT CALLBACK TypistWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
