/* cursors.c -- the main module of Cursors
 *
 * Cursors loads every system cursor, shows the hourglass around a long job
 * with SetCursor, counts ShowCursor up and down, and answers WM_SETCURSOR
 * with a cross over its client area, writing what the calls answered to
 * cursors.txt.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "cursors.h"

static FILE *notes;

static struct {
    LPSTR id;
    char *name;
} cursors[] = {
    {IDC_ARROW, "IDC_ARROW"},   {IDC_IBEAM, "IDC_IBEAM"},       {IDC_WAIT, "IDC_WAIT"},
    {IDC_CROSS, "IDC_CROSS"},   {IDC_UPARROW, "IDC_UPARROW"},   {IDC_SIZE, "IDC_SIZE"},
    {IDC_ICON, "IDC_ICON"},     {IDC_SIZENWSE, "IDC_SIZENWSE"}, {IDC_SIZENESW, "IDC_SIZENESW"},
    {IDC_SIZEWE, "IDC_SIZEWE"}, {IDC_SIZENS, "IDC_SIZENS"},
};

static void Trial(HWND hWnd)
{
    HCURSOR hWait, hArrow, hOld, hBack;
    HCURSOR loaded[sizeof cursors / sizeof cursors[0]];
    int i, j, distinct;
    long sum;

    distinct = 1;
    for (i = 0; i < (int)(sizeof cursors / sizeof cursors[0]); i++) {
        loaded[i] = LoadCursor(NULL, cursors[i].id);
        fprintf(notes, "%s %s%s\n", cursors[i].name, loaded[i] != NULL ? "loaded" : "missing",
                LoadCursor(NULL, cursors[i].id) == loaded[i] ? ", the same again" : "");
        for (j = 0; j < i; j++)
            if (loaded[j] == loaded[i])
                distinct = 0;
    }
    fprintf(notes, "all distinct %d\n", distinct);
    fprintf(notes, "a cursor not there %s\n",
            LoadCursor(NULL, MAKEINTRESOURCE(1)) == NULL ? "missing" : "loaded");

    hWait = LoadCursor(NULL, IDC_WAIT);
    hArrow = LoadCursor(NULL, IDC_ARROW);
    SetCursor(hArrow);
    SetCapture(hWnd);
    hOld = SetCursor(hWait);
    fprintf(notes, "set wait: was arrow %d, now wait %d\n", hOld == hArrow, GetCursor() == hWait);
    for (sum = 0, i = 0; i < 30000; i++)
        sum += i % 7;
    hBack = SetCursor(hOld);
    ReleaseCapture();
    fprintf(notes, "job done %ld: was wait %d, now arrow %d\n", sum, hBack == hWait,
            GetCursor() == hArrow);
    hBack = SetCursor(NULL);
    fprintf(notes, "set none: was arrow %d, now none %d\n", hBack == hArrow, GetCursor() == NULL);
    SetCursor(hArrow);

    fprintf(notes, "ShowCursor:");
    fprintf(notes, " %d", ShowCursor(FALSE));
    fprintf(notes, " %d", ShowCursor(FALSE));
    fprintf(notes, " %d", ShowCursor(TRUE));
    fprintf(notes, " %d", ShowCursor(TRUE));
    fprintf(notes, " %d", ShowCursor(TRUE));
    fprintf(notes, " %d\n", ShowCursor(FALSE));
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("cursors.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = CursorsWndProc;
        wc.hInstance = hInstance;
        wc.hCursor = NULL;
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Cursors";
        if (!RegisterClass(&wc))
            return 1;
    }
    hWnd = CreateWindow("Cursors", "Cursors", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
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

LRESULT FAR PASCAL CursorsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursor(NULL, IDC_CROSS));
            return TRUE;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
