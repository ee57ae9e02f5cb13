/* metrics.c -- the main module of Metrics
 *
 * Metrics lists every system metric, one a line, in a window that scrolls
 * by keys: up and down a line or a page, home and end, left and right.
 * Each key's scroll positions go to metrics.txt, and the values once to
 * values.txt (those are the display's own, so they differ from one to the
 * next). Escape ends it.
 */

#include <windows.h>
#include <stdio.h>
#include "metrics.h"

#define LINES ((int)(sizeof metrics / sizeof metrics[0]))
#define WIDTH 60

static struct {
    int index;
    char *name;
} metrics[] = {
    {SM_CXSCREEN, "SM_CXSCREEN"},         {SM_CYSCREEN, "SM_CYSCREEN"},
    {SM_CXVSCROLL, "SM_CXVSCROLL"},       {SM_CYHSCROLL, "SM_CYHSCROLL"},
    {SM_CYCAPTION, "SM_CYCAPTION"},       {SM_CXBORDER, "SM_CXBORDER"},
    {SM_CYBORDER, "SM_CYBORDER"},         {SM_CXDLGFRAME, "SM_CXDLGFRAME"},
    {SM_CYDLGFRAME, "SM_CYDLGFRAME"},     {SM_CYVTHUMB, "SM_CYVTHUMB"},
    {SM_CXHTHUMB, "SM_CXHTHUMB"},         {SM_CXICON, "SM_CXICON"},
    {SM_CYICON, "SM_CYICON"},             {SM_CXCURSOR, "SM_CXCURSOR"},
    {SM_CYCURSOR, "SM_CYCURSOR"},         {SM_CYMENU, "SM_CYMENU"},
    {SM_CXFULLSCREEN, "SM_CXFULLSCREEN"}, {SM_CYFULLSCREEN, "SM_CYFULLSCREEN"},
    {SM_CYKANJIWINDOW, "SM_CYKANJIWINDOW"}, {SM_MOUSEPRESENT, "SM_MOUSEPRESENT"},
    {SM_CYVSCROLL, "SM_CYVSCROLL"},       {SM_CXHSCROLL, "SM_CXHSCROLL"},
    {SM_DEBUG, "SM_DEBUG"},               {SM_SWAPBUTTON, "SM_SWAPBUTTON"},
    {SM_RESERVED1, "SM_RESERVED1"},       {SM_RESERVED2, "SM_RESERVED2"},
    {SM_RESERVED3, "SM_RESERVED3"},       {SM_RESERVED4, "SM_RESERVED4"},
    {SM_CXMIN, "SM_CXMIN"},               {SM_CYMIN, "SM_CYMIN"},
    {SM_CXSIZE, "SM_CXSIZE"},             {SM_CYSIZE, "SM_CYSIZE"},
    {SM_CXFRAME, "SM_CXFRAME"},           {SM_CYFRAME, "SM_CYFRAME"},
    {SM_CXMINTRACK, "SM_CXMINTRACK"},     {SM_CYMINTRACK, "SM_CYMINTRACK"},
};

static FILE *notes;
static int vpos, hpos;
static int cxChar, cyChar;

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;
    FILE *values;
    int i;

    (void)lpCmdLine;
    notes = fopen("metrics.txt", "w");
    values = fopen("values.txt", "w");
    if (notes == NULL || values == NULL)
        return 1;
    for (i = 0; i < (int)(sizeof metrics / sizeof metrics[0]); i++)
        fprintf(values, "%d %s %d\n", metrics[i].index, metrics[i].name,
                GetSystemMetrics(metrics[i].index));
    fclose(values);
    fprintf(notes, "metrics listed %d\n", LINES);
    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = MetricsWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Metrics";
        if (!RegisterClass(&wc))
            return 1;
    }
    hWnd = CreateWindow("Metrics", "Metrics", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
                        CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, NULL, NULL, hInstance, NULL);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

static void Scroll(HWND hWnd, int bar, int *pos, int to, int last)
{
    to = max(0, min(to, last));
    if (to == *pos)
        return;
    if (bar == SB_VERT)
        ScrollWindow(hWnd, 0, cyChar * (*pos - to), NULL, NULL);
    else
        ScrollWindow(hWnd, cxChar * (*pos - to), 0, NULL, NULL);
    *pos = to;
    SetScrollPos(hWnd, bar, to, TRUE);
}

LRESULT FAR PASCAL MetricsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC hDC;
    PAINTSTRUCT ps;
    TEXTMETRIC tm;
    char line[80];
    int i, n, vmin, vmax, hmin, hmax;

    switch (message) {
    case WM_CREATE:
        hDC = GetDC(hWnd);
        GetTextMetrics(hDC, &tm);
        cxChar = tm.tmAveCharWidth;
        cyChar = tm.tmHeight + tm.tmExternalLeading;
        fprintf(notes, "text metrics %s\n",
                tm.tmHeight > 0 && tm.tmAveCharWidth > 0 && tm.tmMaxCharWidth >= tm.tmAveCharWidth
                    ? "sound" : "odd");
        ReleaseDC(hWnd, hDC);
        SetScrollRange(hWnd, SB_VERT, 0, LINES - 1, FALSE);
        SetScrollRange(hWnd, SB_HORZ, 0, WIDTH, FALSE);
        return 0;
    case WM_KEYDOWN:
        switch ((WORD)wParam) {
        case VK_UP: Scroll(hWnd, SB_VERT, &vpos, vpos - 1, LINES - 1); break;
        case VK_DOWN: Scroll(hWnd, SB_VERT, &vpos, vpos + 1, LINES - 1); break;
        case VK_NEXT: Scroll(hWnd, SB_VERT, &vpos, vpos + 10, LINES - 1); break;
        case VK_PRIOR: Scroll(hWnd, SB_VERT, &vpos, vpos - 10, LINES - 1); break;
        case VK_HOME: Scroll(hWnd, SB_VERT, &vpos, 0, LINES - 1); break;
        case VK_END: Scroll(hWnd, SB_VERT, &vpos, LINES - 1, LINES - 1); break;
        case VK_RIGHT: Scroll(hWnd, SB_HORZ, &hpos, hpos + 8, WIDTH); break;
        case VK_LEFT: Scroll(hWnd, SB_HORZ, &hpos, hpos - 8, WIDTH); break;
        case VK_ESCAPE: DestroyWindow(hWnd); return 0;
        default: return 0;
        }
        GetScrollRange(hWnd, SB_VERT, &vmin, &vmax);
        GetScrollRange(hWnd, SB_HORZ, &hmin, &hmax);
        fprintf(notes, "key %u: vert %d (%d..%d) horz %d (%d..%d)\n", (WORD)wParam,
                GetScrollPos(hWnd, SB_VERT), vmin, vmax, GetScrollPos(hWnd, SB_HORZ), hmin,
                hmax);
        return 0;
    case WM_PAINT:
        hDC = BeginPaint(hWnd, &ps);
        for (i = 0; i < (int)(sizeof metrics / sizeof metrics[0]); i++) {
            n = wsprintf(line, "%-20s %5d", (LPSTR)metrics[i].name,
                         GetSystemMetrics(metrics[i].index));
            TextOut(hDC, cxChar * (1 - hpos), cyChar * (i - vpos), line, n);
        }
        EndPaint(hWnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
