/* text.c -- the main module of Text
 *
 * Text is a small text painter grown from the generated skeleton. What is
 * typed goes into lines (Enter starts the next, Backspace takes back); the
 * window shows each as typed and, on the row below it, in capitals
 * right-aligned to the same edge, the title centred, and
 * all of them word-wrapped into a narrow column, everything measured in
 * cells of the fixed font. Escape or File > Exit ends it and writes what it
 * measured and worked out to text.txt; at start it writes where its client
 * area lies, and how big a cell is, to text-where.txt.
 */

#include <windows.h>
#include <stdio.h>
#include "text.h"

#define MAXLINES 6
#define MAXCHARS 48
#define WRAPCOLS 16

static HINSTANCE hInst;           /* this instance, for the About box */
static char szAppName[] = "Text"; /* the window class and the title */
static char lines[MAXLINES][MAXCHARS + 1];
static int lineCount = 1;
static int cxChar, cyChar;        /* a cell of the fixed font, in logical units */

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
    wc.lpfnWndProc = TextWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "TEXT");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = "TEXTMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

static void WriteWhere(HWND hWnd)
{
    POINT origin;
    char line[64];
    FILE *f;

    origin.x = 0;
    origin.y = 0;
    ClientToScreen(hWnd, &origin);
    wsprintf(line, "%d %d %d %d\n", origin.x, origin.y, cxChar, cyChar);
    f = fopen("text-where.txt", "wb");
    if (f != NULL) {
        fputs(line, f);
        fclose(f);
    }
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;
    HDC hdc;
    TEXTMETRIC tm;

    hInst = hInstance;
    hWnd = CreateWindow(szAppName, "Text", WS_OVERLAPPEDWINDOW,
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
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    WriteWhere(hWnd);
    return TRUE;
}

/* Every line, joined by blanks: the paragraph the narrow column wraps. */
static void Paragraph(char *out)
{
    int i;

    lstrcpy(out, "");
    for (i = 0; i < lineCount; i++) {
        if (i > 0)
            lstrcat(out, " ");
        lstrcat(out, lines[i]);
    }
}

/* A rectangle one cell smaller on every side. */
static void InflateRectInCells(RECT *r, int cx, int cy)
{
    r->left += cx;
    r->top += cy;
    r->right -= cx;
    r->bottom -= cy;
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    RECT rc, column;
    char upper[MAXCHARS + 1], status[80], all[MAXLINES * (MAXCHARS + 1) + 1];
    int i, y;
    SIZE extent;

    hdc = BeginPaint(hWnd, &ps);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetClientRect(hWnd, &rc);

    SetTextColor(hdc, RGB(0, 0, 128));
    SetBkMode(hdc, TRANSPARENT);
    rc.bottom = rc.top + cyChar;
    DrawText(hdc, "&Painting text", -1, &rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER);

    SetTextColor(hdc, RGB(0, 0, 0));
    /* A line may fill the MAXCHARS cells: its capitals take the row below. */
    for (i = 0, y = 2 * cyChar; i < lineCount; i++, y += 2 * cyChar) {
        TextOut(hdc, 0, y, lines[i], lstrlen(lines[i]));
        lstrcpy(upper, lines[i]);
        AnsiUpper(upper);
        SetTextAlign(hdc, TA_RIGHT);
        TextOut(hdc, MAXCHARS * cxChar, y + cyChar, upper, lstrlen(upper));
        SetTextAlign(hdc, TA_LEFT);
    }

    /* The whole paragraph in a narrow column, framed. */
    Paragraph(all);
    column.left = 50 * cxChar;
    column.top = 2 * cyChar;
    column.right = column.left + WRAPCOLS * cxChar;
    column.bottom = column.top + 12 * cyChar;
    FrameRect(hdc, &column, (HBRUSH)GetStockObject(GRAY_BRUSH));
    InflateRectInCells(&column, cxChar, cyChar);
    DrawText(hdc, all, -1, &column, DT_WORDBREAK | DT_NOPREFIX);

    GetTextExtentPoint(hdc, lines[lineCount - 1], lstrlen(lines[lineCount - 1]), &extent);
    wsprintf(status, "%d lines, the last %ld cells wide", lineCount, extent.cx / cxChar);
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(255, 255, 192));
    TextOut(hdc, 0, (2 * MAXLINES + 3) * cyChar, status, lstrlen(status));
    EndPaint(hWnd, &ps);
}

static void Put(FILE *f, const char *text)
{
    fputs(text, f);
    fputs("\n", f);
}

/* What the program worked out, one fact a line: the same on every display. */
static void WriteReport(HWND hWnd)
{
    FILE *f;
    HDC hdc;
    char text[256], all[MAXLINES * (MAXCHARS + 1) + 1];
    int order[MAXLINES], i, j, t, alpha;
    RECT rc;
    SIZE extent;

    f = fopen("text.txt", "wb");
    if (f == NULL)
        return;
    hdc = GetDC(hWnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    for (i = 0; i < lineCount; i++) {
        GetTextExtentPoint(hdc, lines[i], lstrlen(lines[i]), &extent);
        lstrcpy(all, lines[i]);
        AnsiUpper(all);
        for (alpha = 0, j = 0; lines[i][j] != '\0'; j++)
            if (IsCharAlpha(lines[i][j]))
                alpha++;
        wsprintf(text, "line %d: [%s] [%s] %d chars, %d letters, %ld cells", i + 1,
                 (LPSTR)lines[i], (LPSTR)all, lstrlen(lines[i]), alpha, extent.cx / cxChar);
        Put(f, text);
    }
    /* The lines in the order lstrcmpi and lstrcmp give. */
    for (i = 0; i < lineCount; i++)
        order[i] = i;
    for (i = 0; i < lineCount; i++)
        for (j = i + 1; j < lineCount; j++)
            if (lstrcmpi(lines[order[j]], lines[order[i]]) < 0) {
                t = order[i];
                order[i] = order[j];
                order[j] = t;
            }
    lstrcpy(text, "sorted:");
    for (i = 0; i < lineCount; i++) {
        lstrcat(text, " ");
        lstrcat(text, lines[order[i]]);
        lstrcat(text, " |");
    }
    Put(f, text);
    wsprintf(text, "compare first and last: %d %d", lstrcmp(lines[0], lines[lineCount - 1]),
             lstrcmpi(lines[0], lines[lineCount - 1]));
    Put(f, text);

    /* The paragraph laid out in a column of WRAPCOLS cells, measured and not drawn. */
    Paragraph(all);
    rc.left = 0;
    rc.top = 0;
    rc.right = WRAPCOLS * cxChar;
    rc.bottom = 0;
    i = DrawText(hdc, all, -1, &rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    wsprintf(text, "wrapped into %d rows, %d cells at the widest (%d high)",
             (rc.bottom - rc.top) / cyChar, (rc.right - rc.left) / cxChar, i / cyChar);
    Put(f, text);
    rc.right = 0;
    rc.bottom = 0;
    DrawText(hdc, "&File", -1, &rc, DT_CALCRECT | DT_SINGLELINE);
    wsprintf(text, "a prefix takes no cell: %d", (rc.right - rc.left) / cxChar);
    Put(f, text);
    ReleaseDC(hWnd, hdc);

    wsprintf(text, "[%5d] [%-5d] [%05d] [%x] [%#X] [%lu] [%c] [%.2s] [%%]", 42, 42, -42, 255,
             255, 4000000000UL, 'z', (LPSTR)"abc");
    Put(f, text);
    fclose(f);
}

LRESULT CALLBACK TextWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;
    int length;

    switch (message) {
    case WM_CHAR:
        length = lstrlen(lines[lineCount - 1]);
        if (wParam == '\r') {
            if (lineCount < MAXLINES)
                lineCount++;
        } else if (wParam == '\b') {
            if (length > 0)
                lines[lineCount - 1][length - 1] = '\0';
        } else if (wParam == 0x1B) {
            DestroyWindow(hWnd);
            return 0;
        } else if ((unsigned char)wParam >= ' ' && length < MAXCHARS) {
            lines[lineCount - 1][length] = (char)wParam;
            lines[lineCount - 1][length + 1] = '\0';
        }
        InvalidateRect(hWnd, NULL, TRUE);
        return 0;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_COMMAND:
        switch (wParam) {
        case IDM_ABOUT:
            lpProcAbout = MakeProcInstance((FARPROC)About, hInst);
            DialogBox(hInst, "AboutBox", hWnd, (DLGPROC)lpProcAbout);
            FreeProcInstance(lpProcAbout);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        WriteReport(hWnd);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

/* Shows in a control of the About box the line of the module definition that
   begins with the label, the label replaced by the prefix. The line is taken
   from the ABOUTTEXT resource, a copy of text.def, and shown as it stands. */
static void ShowDefinitionLine(HWND hDlg, int idText, const char *label,
                               const char *prefix)
{
    HRSRC hRes;
    HGLOBAL hData;
    const char FAR *data;
    DWORD size, at, n;
    char text[128];
    unsigned length;

    hRes = FindResource(hInst, "AboutText", RT_RCDATA);
    if (hRes == NULL)
        return;
    hData = LoadResource(hInst, hRes);
    if (hData == NULL)
        return;
    data = (const char FAR *)LockResource(hData);
    size = SizeofResource(hInst, hRes);
    for (at = 0; data != NULL && at < size; at++) {
        for (n = 0; label[n] != '\0' && at + n < size && data[at + n] == label[n]; n++)
            ;
        if (label[n] == '\0') {
            for (length = 0; prefix[length] != '\0'; length++)
                text[length] = prefix[length];
            for (at += n; at < size && data[at] != '\r' && data[at] != '\n' &&
                          length < sizeof text - 1; at++)
                text[length++] = data[at];
            text[length] = '\0';
            SetDlgItemText(hDlg, idText, text);
            break;
        }
        while (at < size && data[at] != '\n')
            at++;
    }
    FreeResource(hData);
}

INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        ShowDefinitionLine(hDlg, IDC_DESCRIPTION, "; Description: ", "");
        ShowDefinitionLine(hDlg, IDC_AUTHOR, "; Author: ", "Written by ");
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, TRUE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
