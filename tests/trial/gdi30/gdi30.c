/* gdi30.c -- the main module of Gdi30
 *
 * Gdi30 draws a first week's picture with the 3.0 calls: lines by MoveTo
 * and LineTo, text measured by GetTextExtent, and a drawing in a mapping
 * mode of its own over the window's origin and extents. What the calls
 * answered (the packed positions and extents, points converted) goes to
 * gdi30.txt.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "gdi30.h"

static FILE *notes;

#ifdef _WIN32
/* Where the successor is built: each 3.0 call in its successor's form, the packed DWORD made
   from the point or size. A Get form passes 0x7FFF and reads back without changing. */
DWORD Gdi30Pack(BOOL ok, int x, int y)
{
    return ok ? MAKELONG(x, y) : 0;
}
DWORD Gdi30MoveTo(HDC h, int x, int y)
{
    POINT p;
    BOOL ok = MoveToEx(h, x, y, &p);
    return Gdi30Pack(ok, p.x, p.y);
}
DWORD Gdi30CurrentPosition(HDC h)
{
    POINT p;
    BOOL ok = GetCurrentPositionEx(h, &p);
    return Gdi30Pack(ok, p.x, p.y);
}
DWORD Gdi30TextExtent(HDC h, LPCSTR s, int n)
{
    SIZE z;
    BOOL ok = GetTextExtentPoint(h, s, n, &z);
    return Gdi30Pack(ok, z.cx, z.cy);
}
DWORD Gdi30WindowOrg(HDC h, int x, int y)
{
    POINT p;
    BOOL ok = x == 0x7FFF ? GetWindowOrgEx(h, &p) : SetWindowOrgEx(h, x, y, &p);
    return Gdi30Pack(ok, p.x, p.y);
}
DWORD Gdi30ViewportOrg(HDC h, int x, int y)
{
    POINT p;
    BOOL ok = x == 0x7FFF ? GetViewportOrgEx(h, &p) : SetViewportOrgEx(h, x, y, &p);
    return Gdi30Pack(ok, p.x, p.y);
}
DWORD Gdi30WindowExt(HDC h, int x, int y)
{
    SIZE z;
    BOOL ok = x == 0x7FFF ? GetWindowExtEx(h, &z) : SetWindowExtEx(h, x, y, &z);
    return Gdi30Pack(ok, z.cx, z.cy);
}
DWORD Gdi30ViewportExt(HDC h, int x, int y)
{
    SIZE z;
    BOOL ok = x == 0x7FFF ? GetViewportExtEx(h, &z) : SetViewportExtEx(h, x, y, &z);
    return Gdi30Pack(ok, z.cx, z.cy);
}
#endif

static void Packed(const char *what, DWORD d)
{
    fprintf(notes, "%s %d,%d\n", what, (int)(short)LOWORD(d), (int)(short)HIWORD(d));
}

static void Trial(HWND hWnd)
{
    HDC hDC;
    POINT pts[2];
    DWORD extent, extent2;

    hDC = GetDC(hWnd);
    Packed("first MoveTo was at", MoveTo(hDC, 3, 4));
    LineTo(hDC, 20, 4);
    Packed("after LineTo", GetCurrentPosition(hDC));
    Packed("MoveTo was at", MoveTo(hDC, 1, 1));
    extent = GetTextExtent(hDC, "Hello", 5);
    extent2 = GetTextExtent(hDC, "HelloHello", 10);
    fprintf(notes, "text extent doubles %d, same height %d, empty %d\n",
            LOWORD(extent2) == 2 * LOWORD(extent), HIWORD(extent2) == HIWORD(extent),
            (int)LOWORD(GetTextExtent(hDC, "", 0)));

    fprintf(notes, "mode %d\n", GetMapMode(hDC));
    fprintf(notes, "SetMapMode was %d\n", SetMapMode(hDC, MM_ANISOTROPIC));
    Packed("window ext was", SetWindowExt(hDC, 100, 50));
    Packed("viewport ext was", SetViewportExt(hDC, 50, -100));
    Packed("window org was", SetWindowOrg(hDC, 10, 20));
    Packed("viewport org was", SetViewportOrg(hDC, 4, 200));
    Packed("window ext", GetWindowExt(hDC));
    Packed("viewport ext", GetViewportExt(hDC));
    Packed("window org", GetWindowOrg(hDC));
    Packed("viewport org", GetViewportOrg(hDC));
    pts[0].x = 10;
    pts[0].y = 20;
    pts[1].x = 110;
    pts[1].y = 70;
    LPtoDP(hDC, pts, 2);
    fprintf(notes, "LPtoDP %d,%d %d,%d\n", (int)pts[0].x, (int)pts[0].y,
            (int)pts[1].x, (int)pts[1].y);
    DPtoLP(hDC, pts, 2);
    fprintf(notes, "DPtoLP back %d,%d %d,%d\n", (int)pts[0].x, (int)pts[0].y,
            (int)pts[1].x, (int)pts[1].y);
    MoveTo(hDC, 10, 20);
    LineTo(hDC, 110, 70);
    Packed("mapped position", GetCurrentPosition(hDC));

    fprintf(notes, "isotropic was %d\n", SetMapMode(hDC, MM_ISOTROPIC));
    SetWindowExt(hDC, 100, 100);
    SetViewportExt(hDC, 200, 50);
    /* How far a unit is evened out is the display's own: only which way. */
    Packed("isotropic window ext", GetWindowExt(hDC));
    fprintf(notes, "isotropic viewport shrunk across %d, kept down %d\n",
            LOWORD(GetViewportExt(hDC)) < 200, HIWORD(GetViewportExt(hDC)) == 50);
    fprintf(notes, "text was %d\n", SetMapMode(hDC, MM_TEXT));
    Packed("text ignores SetWindowExt, was", SetWindowExt(hDC, 5, 5));
    Packed("text window ext", GetWindowExt(hDC));
    ReleaseDC(hWnd, hDC);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("gdi30.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = Gdi30WndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Gdi30";
        if (!RegisterClass(&wc))
            return 1;
    }
    hWnd = CreateWindow("Gdi30", "Gdi30", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                        hInstance, NULL);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    Trial(hWnd);
    DestroyWindow(hWnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

LRESULT FAR PASCAL Gdi30WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
