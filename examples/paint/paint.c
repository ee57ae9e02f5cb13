/* paint.c -- the main module of Paint
 *
 * Paint keeps a canvas of CANVAS_W x CANVAS_H pixels in a memory device
 * context and shows it in its window, each pixel as a cell of the fixed
 * font. The arrow keys move a cursor over it; R anchors a rubber band, drawn
 * on the window with R2_NOT so that drawing it again takes it away, and a
 * second R draws its rectangle on the canvas; F flood-fills from the cursor
 * up to black; S stamps the flag from the resources at twice its size; I inverts a
 * block; X puts the flag over the canvas by exclusive or; Q ends it. At start
 * it writes where its client area lies, and how big a cell is, to
 * paint-where.txt; as it ends it writes every pixel of the canvas, read back
 * with GetPixel, to paint.txt.
 */

#include <windows.h>
#include <stdio.h>
#include "paint.h"

#define CANVAS_W 32
#define CANVAS_H 12

static char szAppName[] = "Paint";
static HDC hdcCanvas, hdcFlag;       /* the back buffer and the flag, each in its bitmap */
static HBITMAP hbmCanvas, hbmFlag, hbmOldCanvas, hbmOldFlag;
static HFONT hfontCaption;           /* bold, for the caption above the canvas */
static int cxChar, cyChar;           /* a cell of the fixed font: one canvas pixel */
static POINT cursor, anchor;
static BOOL banding;                 /* a rubber band is out, from anchor to the cursor */

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    MSG msg;

    (void)lpCmdLine;
    if (!hPrevInstance && !InitApplication(hInstance))
        return FALSE;
    if (!InitInstance(hInstance, nCmdShow))
        return FALSE;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}

BOOL InitApplication(HINSTANCE hInstance)
{
    WNDCLASS wc;

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PaintWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "PAINT");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    wc.lpszMenuName = "PAINTMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

/* Writes where cell 0, 0 of the client area is on the screen and the size of a cell. */
static void WriteWhere(HWND hWnd)
{
    POINT origin;
    char line[64];
    FILE *f;

    origin.x = 0;
    origin.y = 0;
    ClientToScreen(hWnd, &origin);
    wsprintf(line, "%d %d %d %d\n", origin.x, origin.y, cxChar, cyChar);
    f = fopen("paint-where.txt", "wb");
    if (f != NULL) {
        fputs(line, f);
        fclose(f);
    }
}

/* The canvas: white, with the flag from the resources near its corner. */
static BOOL MakeCanvas(HWND hWnd, HINSTANCE hInstance)
{
    HDC hdc;

    hbmFlag = LoadBitmap(hInstance, "FLAG");
    if (hbmFlag == NULL)
        return FALSE;
    hdc = GetDC(hWnd);
    hdcCanvas = CreateCompatibleDC(hdc);
    hdcFlag = CreateCompatibleDC(hdc);
    /* Compatible with the window, not with the memory context, which would be monochrome. */
    hbmCanvas = CreateCompatibleBitmap(hdc, CANVAS_W, CANVAS_H);
    ReleaseDC(hWnd, hdc);
    hbmOldCanvas = (HBITMAP)SelectObject(hdcCanvas, hbmCanvas);
    hbmOldFlag = (HBITMAP)SelectObject(hdcFlag, hbmFlag);
    PatBlt(hdcCanvas, 0, 0, CANVAS_W, CANVAS_H, WHITENESS);
    BitBlt(hdcCanvas, 1, 1, 8, 4, hdcFlag, 0, 0, SRCCOPY);
    SetStretchBltMode(hdcCanvas, COLORONCOLOR);
    return TRUE;
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;
    HDC hdc;
    TEXTMETRIC tm;

    hWnd = CreateWindow(szAppName, "Paint", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    hdc = GetDC(hWnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hWnd, hdc);
    cxChar = tm.tmAveCharWidth;
    cyChar = tm.tmHeight + tm.tmExternalLeading;
    hfontCaption = CreateFont(0, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                              "System");
    if (!MakeCanvas(hWnd, hInstance))
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    WriteWhere(hWnd);
    return TRUE;
}

static int Least(int a, int b) { return a < b ? a : b; }
static int Most(int a, int b) { return a > b ? a : b; }

/* A canvas pixel's cell in the client area: the canvas starts below the caption. */
static RECT CellOf(int x, int y)
{
    RECT r;

    r.left = x * cxChar;
    r.top = (y + 1) * cyChar;
    r.right = r.left + cxChar;
    r.bottom = r.top + cyChar;
    return r;
}

/* The rubber band from the anchor to the cursor, inverting what it crosses. */
static void Band(HDC hdc)
{
    RECT from = CellOf(anchor.x, anchor.y), to = CellOf(cursor.x, cursor.y);
    HGDIOBJ hOldBrush;
    int oldRop;

    oldRop = SetROP2(hdc, R2_NOT);
    hOldBrush = SelectObject(hdc, GetStockObject(NULL_BRUSH));
    Rectangle(hdc, Least(from.left, to.left), Least(from.top, to.top),
              Most(from.right, to.right), Most(from.bottom, to.bottom));
    SelectObject(hdc, hOldBrush);
    SetROP2(hdc, oldRop);
}

static void ShowCursorCell(HDC hdc)
{
    RECT r = CellOf(cursor.x, cursor.y);

    InvertRect(hdc, &r);
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    HGDIOBJ hOldFont;
    char caption[48];

    hdc = BeginPaint(hWnd, &ps);
    hOldFont = SelectObject(hdc, hfontCaption);
    SetBkMode(hdc, TRANSPARENT);
    wsprintf(caption, "Paint %2d,%2d", cursor.x, cursor.y);
    TextOut(hdc, 0, 0, caption, lstrlen(caption));
    SelectObject(hdc, hOldFont);
    StretchBlt(hdc, 0, cyChar, CANVAS_W * cxChar, CANVAS_H * cyChar, hdcCanvas, 0, 0,
               CANVAS_W, CANVAS_H, SRCCOPY);
    if (banding)
        Band(hdc);
    ShowCursorCell(hdc);
    EndPaint(hWnd, &ps);
}

/* Moves the cursor, taking the band along: each drawn again where it was, which removes it. */
static void MoveCursor(HWND hWnd, int dx, int dy)
{
    HDC hdc;

    if (cursor.x + dx < 0 || cursor.x + dx >= CANVAS_W || cursor.y + dy < 0 ||
        cursor.y + dy >= CANVAS_H)
        return;
    hdc = GetDC(hWnd);
    ShowCursorCell(hdc);
    if (banding)
        Band(hdc);
    cursor.x += dx;
    cursor.y += dy;
    if (banding)
        Band(hdc);
    ShowCursorCell(hdc);
    ReleaseDC(hWnd, hdc);
}

static void Redraw(HWND hWnd)
{
    InvalidateRect(hWnd, NULL, TRUE);
    UpdateWindow(hWnd);
}

static void Command(HWND hWnd, WPARAM key)
{
    HBRUSH hBrush;
    HGDIOBJ hOld;

    switch (key) {
    case 'r':
        if (!banding) {
            anchor = cursor;
            banding = TRUE;
            MoveCursor(hWnd, 0, 0);
            break;
        }
        banding = FALSE;
        hOld = SelectObject(hdcCanvas, GetStockObject(NULL_BRUSH));
        Rectangle(hdcCanvas, Least(anchor.x, cursor.x), Least(anchor.y, cursor.y),
                  Most(anchor.x, cursor.x) + 1, Most(anchor.y, cursor.y) + 1);
        SelectObject(hdcCanvas, hOld);
        break;
    case 'f':
        hBrush = CreateSolidBrush(RGB(255, 0, 0));
        hOld = SelectObject(hdcCanvas, hBrush);
        FloodFill(hdcCanvas, cursor.x, cursor.y, RGB(0, 0, 0));
        SelectObject(hdcCanvas, hOld);
        DeleteObject(hBrush);
        break;
    case 's':
        StretchBlt(hdcCanvas, cursor.x, cursor.y, 16, 8, hdcFlag, 0, 0, 8, 4, SRCCOPY);
        break;
    case 'i':
        PatBlt(hdcCanvas, cursor.x, cursor.y, 4, 2, DSTINVERT);
        break;
    case 'x':
        BitBlt(hdcCanvas, cursor.x, cursor.y, 8, 4, hdcFlag, 0, 0, SRCINVERT);
        break;
    case 'q':
        DestroyWindow(hWnd);
        return;
    default:
        return;
    }
    Redraw(hWnd);
}

/* Every pixel of the canvas as GetPixel reads it, row by row, and what the bitmaps say. */
static void WritePicture(void)
{
    FILE *f;
    BITMAP bm;
    TEXTMETRIC tm;
    char line[CANVAS_W * 7 + 8];
    int x, y;
    HGDIOBJ hOldFont;

    f = fopen("paint.txt", "wb");
    if (f == NULL)
        return;
    GetObject(hbmCanvas, sizeof bm, &bm);
    wsprintf(line, "canvas %d x %d, %d plane of %d bits, %d bytes a row\n", bm.bmWidth,
             bm.bmHeight, bm.bmPlanes, bm.bmBitsPixel, bm.bmWidthBytes);
    fputs(line, f);
    GetObject(hbmFlag, sizeof bm, &bm);
    wsprintf(line, "flag %d x %d\n", bm.bmWidth, bm.bmHeight);
    fputs(line, f);
    hOldFont = SelectObject(hdcCanvas, hfontCaption);
    GetTextMetrics(hdcCanvas, &tm);
    SelectObject(hdcCanvas, hOldFont);
    wsprintf(line, "caption weight %d\n", (int)tm.tmWeight);
    fputs(line, f);
    for (y = 0; y < CANVAS_H; y++) {
        for (x = 0; x < CANVAS_W; x++) {
            COLORREF c = GetPixel(hdcCanvas, x, y);
            wsprintf(line + x * 7, "%02X%02X%02X ", GetRValue(c), GetGValue(c), GetBValue(c));
        }
        lstrcpy(line + CANVAS_W * 7 - 1, "\n");
        fputs(line, f);
    }
    fclose(f);
}

static void FreeCanvas(void)
{
    SelectObject(hdcCanvas, hbmOldCanvas);
    SelectObject(hdcFlag, hbmOldFlag);
    DeleteDC(hdcCanvas);
    DeleteDC(hdcFlag);
    DeleteObject(hbmCanvas);
    DeleteObject(hbmFlag);
    DeleteObject(hfontCaption);
}

LRESULT CALLBACK PaintWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT:
            MoveCursor(hWnd, -1, 0);
            return 0;
        case VK_RIGHT:
            MoveCursor(hWnd, 1, 0);
            return 0;
        case VK_UP:
            MoveCursor(hWnd, 0, -1);
            return 0;
        case VK_DOWN:
            MoveCursor(hWnd, 0, 1);
            return 0;
        }
        break;
    case WM_CHAR:
        Command(hWnd, wParam >= 'A' && wParam <= 'Z' ? wParam - 'A' + 'a' : wParam);
        return 0;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_COMMAND:
        if (wParam == IDM_EXIT) {
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        WritePicture();
        FreeCanvas();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
