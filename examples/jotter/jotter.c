/* jotter.c -- the main module of Jotter
 *
 * Jotter is grown from the skeleton Skelmint generates: what is typed into its
 * window is kept in a moveable global memory block that grows as needed, and
 * File > Save (or F2) writes it out three ways: as text through the C library
 * (jotter.txt, every line ending in CR LF), as bytes through the era's own file
 * calls (jotter.raw), and as a report of what the memory and file calls
 * answered (jotter.log). The window's title says what was saved, in the words
 * of the string table.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "jotter.h"

static HINSTANCE hInst;             /* this instance, for the About box */
static char szAppName[] = "Jotter"; /* the window class and the title */
static HGLOBAL hText;               /* the typed text, not NUL-terminated */
static DWORD cchText;               /* how many characters it holds */

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    MSG msg;
    HACCEL hKeys;

    (void)lpCmdLine;
    if (!hPrevInstance && !InitApplication(hInstance))
        return FALSE;
    if (!InitInstance(hInstance, nCmdShow))
        return FALSE;
    hKeys = LoadAccelerators(hInstance, "JotterKeys");
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (hKeys && TranslateAccelerator(msg.hwnd, hKeys, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}

BOOL InitApplication(HINSTANCE hInstance)
{
    WNDCLASS wc;

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = JotterWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "JOTTER");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    wc.lpszMenuName = "JOTTERMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;

    hInst = hInstance;
    hText = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
    if (!hText)
        return FALSE;
    hWnd = CreateWindow(szAppName, "Jotter", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    return TRUE;
}

/* One more character at the end of the text; the block doubles when full. */
static void AddChar(char c)
{
    char FAR *p;

    if (cchText + 1 > GlobalSize(hText)) {
        HGLOBAL hBigger = GlobalReAlloc(hText, GlobalSize(hText) * 2,
                                        GMEM_MOVEABLE | GMEM_ZEROINIT);
        if (!hBigger)
            return;
        hText = hBigger;
    }
    p = (char FAR *)GlobalLock(hText);
    p[cchText++] = c;
    GlobalUnlock(hText);
}

/* The text a line at a time, from the top of the window. */
static void PaintText(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hWnd, &ps);
    const char FAR *p = (const char FAR *)GlobalLock(hText);
    DWORD start = 0, at;
    int y = 0;

    for (at = 0; p && at <= cchText; at++) {
        if (at == cchText || p[at] == '\n') {
            TextOut(hdc, 0, y++, p + start, (int)(at - start));
            start = at + 1;
        }
    }
    GlobalUnlock(hText);
    EndPaint(hWnd, &ps);
}

/* The last part of a path, which is all of it a report shows: the drive and
   folders are the machine's. */
static const char *LastPart(const char *path)
{
    const char *last = strrchr(path, '\\');
    return last ? last + 1 : path;
}

/* jotter.txt through the C library in text mode, jotter.raw through the era's
   file calls, and jotter.log with what the calls answered. */
static void Save(HWND hWnd)
{
    FILE *text, *log;
    HFILE raw, found;
    OFSTRUCT of;
    char FAR *p;
    char line[80], format[64], first[8];
    int lines;
    long bytes;
    UINT got;

    log = fopen("jotter.log", "w");
    if (!log)
        return;
    p = (char FAR *)GlobalLock(hText);
    fprintf(log, "locked: flags %u\n", GlobalFlags(hText) & GMEM_LOCKCOUNT);
    fprintf(log, "block: %lu bytes for %lu characters\n",
            (unsigned long)GlobalSize(hText), (unsigned long)cchText);

    text = fopen("jotter.txt", "w");
    if (text) {
        fwrite(p, 1, cchText, text);
        fprintf(text, "\n(%lu characters)\n", (unsigned long)cchText);
        fclose(text);
    }
    raw = _lcreat("jotter.raw", 0);
    fprintf(log, "_lcreat: %s\n", raw == HFILE_ERROR ? "failed" : "a handle");
    if (raw != HFILE_ERROR) {
        fprintf(log, "_lwrite: %u\n", _lwrite(raw, p, (UINT)cchText));
        _lclose(raw);
    }
    GlobalUnlock(hText);
    fprintf(log, "unlocked: flags %u\n", GlobalFlags(hText) & GMEM_LOCKCOUNT);

    found = OpenFile("jotter.raw", &of, OF_EXIST);
    fprintf(log, "OF_EXIST: %d, error %u, %s\n", found, of.nErrCode, LastPart(of.szPathName));
    found = OpenFile("missing.txt", &of, OF_READ);
    fprintf(log, "OF_READ of a missing file: %d, error %u\n", found, of.nErrCode);
    raw = _lopen("jotter.raw", OF_READ);
    if (raw != HFILE_ERROR) {
        bytes = _llseek(raw, 0, 2);
        _llseek(raw, 0, 0);
        got = _lread(raw, first, sizeof first - 1);
        first[got] = '\0';
        fprintf(log, "_lopen: %ld bytes, the first %u \"%s\"\n", bytes, got, first);
        _lclose(raw);
    }

    /* Read back: text mode takes each CR LF for one line end, binary keeps both. */
    text = fopen("jotter.txt", "r");
    for (lines = 0; text && fgets(line, sizeof line, text); lines++)
        ;
    if (text)
        fclose(text);
    text = fopen("jotter.txt", "rb");
    for (bytes = 0; text && fgetc(text) != EOF; bytes++)
        ;
    if (text)
        fclose(text);
    fprintf(log, "jotter.txt: %d lines, %ld bytes\n", lines, bytes);
    fclose(log);

    if (LoadString(hInst, cchText ? IDS_SAVED : IDS_EMPTY, format, sizeof format) > 0) {
        sprintf(line, format, (unsigned)cchText);
        SetWindowText(hWnd, line);
    }
}

LRESULT CALLBACK JotterWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;

    switch (message) {
    case WM_CHAR:
        /* Backspace takes the last character back; the letters of the
           character set above ASCII (0xA0 on) are typed like the others. */
        if (wParam == '\r')
            AddChar('\n');
        else if (wParam == '\b') {
            if (cchText > 0)
                cchText--;
        } else if ((wParam >= ' ' && wParam < 0x7F) || (wParam >= 0xA0 && wParam <= 0xFF))
            AddChar((char)wParam);
        else
            break;
        InvalidateRect(hWnd, NULL, TRUE);
        return 0;
    case WM_PAINT:
        PaintText(hWnd);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_SAVE:
            Save(hWnd);
            return 0;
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
        GlobalFree(hText);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

/* Shows in a control of the About box the line of the module definition that
   begins with the label, the label replaced by the prefix. */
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
