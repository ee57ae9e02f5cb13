/* notes.h -- menu commands, ids and functions of Notes */

#ifndef NOTES_H
#define NOTES_H

#define IDM_NEW          100
#define IDM_EXIT         101
#define IDM_TILE         110
#define IDM_CASCADE      111
#define IDM_ARRANGE      112
#define IDM_MAXIMIZE     113
#define IDM_RESTORE      114
#define IDM_MINIMIZE     115
#define IDM_ABOUT        120

#define IDC_DESCRIPTION  200
#define IDC_AUTHOR       201

/* The Window menu is the frame menu's second popup; the documents are
   numbered from IDM_FIRSTCHILD on. */
#define WINDOW_MENU_POS  1
#define IDM_FIRSTCHILD   1000

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
BOOL InitApplication(HINSTANCE hInstance);
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
LRESULT CALLBACK NotesFrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK NotesDocProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
