/* menus.h -- ids and functions of Menus */

#ifndef MENUS_H
#define MENUS_H

#define IDM_OPEN   10
#define IDM_FIRST  21
#define IDM_SECOND 22
#define IDM_MORE   30
#define IDM_EXIT   99
#define IDM_HELP   90
#define IDC_LIST   100
#define IDC_MULTI  101
#define IDC_SINGLE 102
#define IDC_NOSEL  103

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL MenusWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
