/* opener.h -- menu commands, control ids and functions of Opener */

#ifndef OPENER_H
#define OPENER_H

#define IDM_OPEN         100
#define IDM_ABOUT        101
#define IDM_EXIT         102

#define IDC_NAME         200
#define IDC_PATH         201
#define IDC_FILES        202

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
LRESULT CALLBACK OpenerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OpenDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
