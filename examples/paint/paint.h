/* paint.h -- menu commands and functions of Paint */

#ifndef PAINT_H
#define PAINT_H

/* Destroys the window, and WM_DESTROY then writes paint.txt. */
#define IDM_EXIT 101

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
BOOL InitApplication(HINSTANCE hInstance);
/* Needs the window class registered first; on FALSE WinMain returns without entering its message
   loop. */
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow);
LRESULT CALLBACK PaintWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
