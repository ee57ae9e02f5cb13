/* viewer.h -- menu commands, control ids and functions of Viewer */

#ifndef VIEWER_H
#define VIEWER_H

#define IDM_ABOUT        100
#define IDM_EXIT         101

#define IDC_DESCRIPTION  200
#define IDC_AUTHOR       201

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
/* In a 16-bit build, with _Windows set and _WIN32 not, INT_PTR becomes another name for BOOL, so
   that the one declaration of About below serves both; a 32-bit build leaves the name alone. */
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
BOOL InitApplication(HINSTANCE hInstance);
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
LRESULT CALLBACK ViewerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
