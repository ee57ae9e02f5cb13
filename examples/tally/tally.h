/* tally.h -- menu commands, strings and functions of Tally */

#ifndef TALLY_H
#define TALLY_H

#define IDM_ABOUT        100
#define IDM_EXIT         101
#define IDM_ADD          102
#define IDM_TAKE         103
#define IDM_RESET        104
#define IDM_MARK         105
#define IDM_POPUP        106
#define IDM_STAMP        0x0110 /* a system command: its low four bits are 0 */
#define IDM_ITEM         1000   /* IDM_ITEM + n is the nth item of the Items menu */

#define IDC_DESCRIPTION  200
#define IDC_AUTHOR       201

/* The menu's texts, from the string table. */
#define IDS_FILE         1
#define IDS_ABOUT        2
#define IDS_EXIT         3
#define IDS_COUNT        4
#define IDS_ADD          5
#define IDS_TAKE         6
#define IDS_RESET        7
#define IDS_MARK         8
#define IDS_POPUP        9
#define IDS_ITEMS        10
#define IDS_ITEM         11
#define IDS_STAMP        12
#define IDS_TITLE        16 /* in the second table */

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
BOOL InitApplication(HINSTANCE hInstance);
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
LRESULT CALLBACK TallyWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
