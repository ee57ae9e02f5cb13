/* cursors.h -- ids and functions of Cursors */

#ifndef CURSORS_H
#define CURSORS_H

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL CursorsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
