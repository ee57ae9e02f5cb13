/* clipview.h -- ids and functions of Clipview */

#ifndef CLIPVIEW_H
#define CLIPVIEW_H

#ifndef RC_INVOKED
/* The window that follows in the clipboard chain: the low word of lParam in 16 bits, the whole of
   it where a handle is wider. */
#ifdef _WIN32
#define CHAIN_NEXT(l) ((HWND)(l))
#else
#define CHAIN_NEXT(l) ((HWND)(UINT_PTR)LOWORD(l))
#endif
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL ClipviewWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
