/* ticker.h -- menu commands, control ids and functions of Ticker */

#ifndef TICKER_H
#define TICKER_H

#define IDM_POPUP    100
#define IDM_DIALOG   101
#define IDM_MESSAGE  102
#define IDM_EXIT     103
/* The popup menu's item; Command has no case for it, so choosing it changes nothing. */
#define IDM_ONE      110

#define IDC_CHOICE   200

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
/* For 16-bit Windows builds, where a dialog procedure returns BOOL; TickBox is then declared with
   that type. */
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
LRESULT CALLBACK TickerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TickBox(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
