/* gdi30.h -- ids and functions of Gdi30 */

#ifndef GDI30_H
#define GDI30_H

#ifndef RC_INVOKED
/* The 3.0 calls that the successor's header dropped, in the successor's terms. */
#ifdef _WIN32
DWORD Gdi30Pack(BOOL ok, int x, int y);
#define MoveTo(h, x, y) Gdi30MoveTo(h, x, y)
DWORD Gdi30MoveTo(HDC h, int x, int y);
DWORD Gdi30CurrentPosition(HDC h);
#define GetCurrentPosition(h) Gdi30CurrentPosition(h)
DWORD Gdi30TextExtent(HDC h, LPCSTR s, int n);
#define GetTextExtent(h, s, n) Gdi30TextExtent(h, s, n)
DWORD Gdi30WindowOrg(HDC h, int x, int y);
#define SetWindowOrg(h, x, y) Gdi30WindowOrg(h, x, y)
DWORD Gdi30ViewportOrg(HDC h, int x, int y);
#define SetViewportOrg(h, x, y) Gdi30ViewportOrg(h, x, y)
DWORD Gdi30WindowExt(HDC h, int x, int y);
#define SetWindowExt(h, x, y) Gdi30WindowExt(h, x, y)
DWORD Gdi30ViewportExt(HDC h, int x, int y);
#define SetViewportExt(h, x, y) Gdi30ViewportExt(h, x, y)
#define GetWindowExt(h) Gdi30WindowExt(h, 0x7FFF, 0x7FFF)
#define GetViewportExt(h) Gdi30ViewportExt(h, 0x7FFF, 0x7FFF)
#define GetWindowOrg(h) Gdi30WindowOrg(h, 0x7FFF, 0x7FFF)
#define GetViewportOrg(h) Gdi30ViewportOrg(h, 0x7FFF, 0x7FFF)
#endif
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL Gdi30WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
