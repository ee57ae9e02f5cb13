/* bitmap.c -- the main module of Bitmap
 *
 * Bitmap loads a small picture of coloured tiles, copies it into a memory
 * device context with BitBlt and twice its size with StretchBlt, and writes
 * to bitmap.txt the picture's size and the colours read back at the tiles.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "bitmap.h"

/* Logs the result of each drawing step as text, so that a run can be judged by its notes alone.
   WinMain opens the notes, makes the window and calls Trial, which does the drawing and has
   Colours sample the pixels after each step. The notes must be open before Trial runs and are
   closed after the message loop ends. */
static FILE *notes;

/* Reads ten points, five columns on each of two rows. The scale finds the same tiles in an
   enlarged picture: at 2, column 7 of row 3 is read at 14,6. */
static void Colours(HDC hDC, const char *what, int scale)
{
    static const int xs[] = {0, 2, 4, 6, 7};
    static const int ys[] = {0, 3};
    DWORD rgb;
    int i, j;

    fprintf(notes, "%s:", what);
    for (j = 0; j < 2; j++)
        for (i = 0; i < 5; i++) {
            rgb = GetPixel(hDC, xs[i] * scale, ys[j] * scale);
            /* A COLORREF keeps red in its low byte, so pure red prints as 0000ff. */
            fprintf(notes, " %06lx", (unsigned long)(rgb & 0xFFFFFFL));
        }
    fprintf(notes, "\n");
}

static void Trial(HWND hWnd, HINSTANCE hInstance)
{
    HBITMAP hTiles, hCopy, hBig, hOld1, hOld2;
    HDC hDC, hSource, hTarget;
    BITMAP bm;

    hTiles = LoadBitmap(hInstance, "Tiles");
    fprintf(notes, "loaded %d, a bitmap not there %d\n", hTiles != NULL,
            LoadBitmap(hInstance, "Nothing") != NULL);
    memset(&bm, 0, sizeof bm);
    fprintf(notes, "object %d bytes\n", GetObject(hTiles, sizeof bm, (LPSTR)&bm) == sizeof bm);
    fprintf(notes, "size %d x %d, planes %d\n", (int)bm.bmWidth, (int)bm.bmHeight, bm.bmPlanes);

    hDC = GetDC(hWnd);
    hSource = CreateCompatibleDC(hDC);
    hTarget = CreateCompatibleDC(hDC);
    /* Made from the window's context because a new memory context holds a monochrome bitmap, and a
       bitmap compatible with that would lose the colours. */
    hCopy = CreateCompatibleBitmap(hDC, 8, 4);
    hBig = CreateCompatibleBitmap(hDC, 16, 8);
    hOld1 = SelectObject(hSource, hTiles);
    Colours(hSource, "loaded", 1);
    hOld2 = SelectObject(hTarget, hCopy);
    fprintf(notes, "BitBlt %d\n", BitBlt(hTarget, 0, 0, 8, 4, hSource, 0, 0, SRCCOPY));
    Colours(hTarget, "copied", 1);
    /* Blackens columns 0 and 1 and whitens 6 and 7, so the samples at columns 2 and 4 should keep
       their copied colours. */
    PatBlt(hTarget, 0, 0, 2, 4, BLACKNESS);
    PatBlt(hTarget, 6, 0, 2, 4, WHITENESS);
    Colours(hTarget, "patterned", 1);
    SelectObject(hTarget, hBig);
    SetStretchBltMode(hTarget, COLORONCOLOR);
    fprintf(notes, "StretchBlt %d\n",
            StretchBlt(hTarget, 0, 0, 16, 8, hSource, 0, 0, 8, 4, SRCCOPY));
    Colours(hTarget, "stretched", 2);
    fprintf(notes, "stretch mode %d\n", GetStretchBltMode(hTarget));
    BitBlt(hDC, 0, 0, 8, 4, hSource, 0, 0, SRCCOPY);
    /* The original bitmaps go back first, because a bitmap still selected into a context cannot be
       deleted. */
    SelectObject(hTarget, hOld2);
    SelectObject(hSource, hOld1);
    DeleteDC(hTarget);
    DeleteDC(hSource);
    ReleaseDC(hWnd, hDC);
    DeleteObject(hBig);
    DeleteObject(hCopy);
    DeleteObject(hTiles);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("bitmap.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = BitmapWndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Bitmap";
        if (!RegisterClass(&wc))
            return 1;
    }
    hWnd = CreateWindow("Bitmap", "Bitmap", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                        hInstance, NULL);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    Trial(hWnd, hInstance);
    DestroyWindow(hWnd);
    /* DestroyWindow has already led to PostQuitMessage, so this handles what is left in the queue
       and ends at WM_QUIT. */
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

LRESULT FAR PASCAL BitmapWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
