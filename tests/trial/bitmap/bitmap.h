/* bitmap.h -- ids and functions of Bitmap */

#ifndef BITMAP_H
#define BITMAP_H

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL BitmapWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
