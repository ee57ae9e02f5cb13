/* controls.h -- menu commands, control ids and functions of Controls */

#ifndef CONTROLS_H
#define CONTROLS_H

#define IDM_CONTROLS     100
#define IDM_EXIT         101

#define IDC_NAME         200
#define IDC_TOAST        201
#define IDC_JAM          202
#define IDC_SMALL        203
#define IDC_MEDIUM       204
#define IDC_LARGE        205
#define IDC_FRUIT        206
#define IDC_EXTRAS       207
#define IDC_DRINK        208
#define IDC_CITY         209
#define IDC_COLOUR       210
#define IDC_LEVEL        211
#define IDC_LEVELTEXT    212

/* The file the dialog's OK writes, in the current directory. */
#define CONTROLS_FILE    "controls.txt"
#define LEVEL_MAX        10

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
LRESULT CALLBACK ControlsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ControlsDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
