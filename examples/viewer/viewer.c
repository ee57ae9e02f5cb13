/* viewer.c -- the main module of Viewer
 *
 * Viewer is grown from the skeleton Skelmint generates: it reads viewer.txt
 * with the era's file calls into a moveable global memory block and shows it
 * a window at a time: the window opens 16 lines high, and pages by the lines
 * it shows. The window's own vertical scroll bar tells where it is and scrolls
 * it, its thumb dragged too; so do Up, Down, Page Up, Page Down, Home and End,
 * which shows the last page. Each position it scrolls to is written to
 * viewer.log and shown in the title. Without a viewer.txt it says so and ends.
 */

#include <windows.h>
#include <windowsx.h>
#include <stdio.h>
#include "viewer.h"

#define PAGE_LINES 16 /* how many lines the window opens with */

static HINSTANCE hInst;             /* this instance, for the About box */
static char szAppName[] = "Viewer"; /* the window class and the title */
static HGLOBAL hFile;               /* the file's bytes */
static UINT cbFile;                 /* how many */
static int cLines;                  /* how many lines they make */
static int nTop;                    /* the first line shown */
static int nPage = PAGE_LINES;      /* how many lines the window shows */
static FILE *logFile;

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    MSG msg;

    (void)lpCmdLine;
    if (!hPrevInstance && !InitApplication(hInstance))
        return FALSE;
    if (!InitInstance(hInstance, nCmdShow))
        return 1;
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
    wc.lpfnWndProc = ViewerWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "VIEWER");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    wc.lpszMenuName = "VIEWERMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

/* The whole of viewer.txt in a moveable block, its lines counted. */
static BOOL LoadViewerFile(void)
{
    OFSTRUCT of;
    HFILE file = OpenFile("viewer.txt", &of, OF_READ);
    LONG size;
    char FAR *p;
    UINT i;

    if (file == HFILE_ERROR)
        return FALSE;
    /* Origin 2 is the end of the file, so the offset returned is the size. Without the seek back
       to 0 the read would start at the end and get nothing. */
    size = _llseek(file, 0, 2);
    _llseek(file, 0, 0);
    hFile = GlobalAlloc(GMEM_MOVEABLE, (DWORD)size + 1);
    p = hFile ? (char FAR *)GlobalLock(hFile) : NULL;
    /* The limit of 60000 keeps the size within a 16-bit UINT, which ends at 65535, so the cast for
       _lread loses nothing. */
    if (!p || size < 0 || size > 60000) {
        _lclose(file);
        return FALSE;
    }
    cbFile = _lread(file, p, (UINT)size);
    _lclose(file);
    /* Newlines are counted first, then a last line that lacks one: "a\nb" gives 1 + 1 = 2,
       "a\nb\n" gives 2 + 0 = 2. */
    for (i = 0; i < cbFile; i++)
        if (p[i] == '\n')
            cLines++;
    if (cbFile > 0 && p[cbFile - 1] != '\n')
        cLines++;
    GlobalUnlock(hFile);
    return TRUE;
}

/* The first line that may stand at the top: the last page shows whole. */
static int LastTop(void)
{
    return cLines > nPage ? cLines - nPage : 0;
}

/* The window made PAGE_LINES lines of text high, its frame, title and menu
   bar kept as the system sizes them. */
static void SizeToPage(HWND hWnd)
{
    RECT outer, client;
    TEXTMETRIC tm;
    HDC hdc = GetDC(hWnd);

    GetTextMetrics(hdc, &tm);
    ReleaseDC(hWnd, hdc);
    GetWindowRect(hWnd, &outer);
    GetClientRect(hWnd, &client);
    MoveWindow(hWnd, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top - client.bottom + PAGE_LINES * tm.tmHeight, FALSE);
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;

    hInst = hInstance;
    if (!LoadViewerFile()) {
        MessageBox(NULL, "viewer.txt cannot be read: Viewer shows that file of its folder.",
                   "Viewer", MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    logFile = fopen("viewer.log", "w");
    if (!logFile)
        return FALSE;
    fprintf(logFile, "viewer.txt: %u bytes, %d lines\n", cbFile, cLines);
    hWnd = CreateWindow(szAppName, "Viewer", WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    SizeToPage(hWnd);
    SetScrollPos(hWnd, SB_VERT, 0, TRUE);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    return TRUE;
}

/* The lines from nTop down, one text line each. */
static void PaintLines(HWND hWnd)
{
    PAINTSTRUCT ps;
    TEXTMETRIC tm;
    HDC hdc = BeginPaint(hWnd, &ps);
    const char FAR *p = (const char FAR *)GlobalLock(hFile);
    UINT at = 0, start;
    int line = 0, y = 0;

    GetTextMetrics(hdc, &tm);
    /* No table of line starts is kept, so each paint scans from the first byte and steps over the
       lines before nTop without drawing them. It stops once y passes the bottom of the area to be
       repainted. */
    while (p && at < cbFile && y < ps.rcPaint.bottom) {
        for (start = at; at < cbFile && p[at] != '\n'; at++)
            ;
        if (line >= nTop) {
            /* Leaves out the carriage return of a CR LF ending: for "ab\r\n" at the start of the
               file the length is 3 - 0 - 1 = 2. Testing at > start first keeps an empty line from
               looking at the byte before it. */
            TextOut(hdc, 0, y, p + start, (int)(at - start) - (at > start && p[at - 1] == '\r'));
            y += tm.tmHeight;
        }
        line++;
        /* Steps over the newline; without it the next pass would find an empty line at the same
           place forever. */
        at++;
    }
    GlobalUnlock(hFile);
    EndPaint(hWnd, &ps);
}

static void ScrollTo(HWND hWnd, int nLine)
{
    char title[40];

    if (nLine > LastTop())
        nLine = LastTop();
    if (nLine < 0)
        nLine = 0;
    if (nLine == nTop)
        return;
    nTop = nLine;
    SetScrollPos(hWnd, SB_VERT, nTop, TRUE);
    InvalidateRect(hWnd, NULL, TRUE);
    fprintf(logFile, "top %d, the bar at %d\n", nTop, GetScrollPos(hWnd, SB_VERT));
    sprintf(title, "Viewer: line %d of %d", nTop + 1, cLines);
    SetWindowText(hWnd, title);
}

LRESULT CALLBACK ViewerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;

    switch (message) {
    case WM_PAINT:
        PaintLines(hWnd);
        return 0;
    case WM_SIZE:
        /* The page is the lines the window shows; the bar's range ends at the
           last page. */
        {
            TEXTMETRIC tm;
            HDC hdc = GetDC(hWnd);

            GetTextMetrics(hdc, &tm);
            ReleaseDC(hWnd, hdc);
            nPage = HIWORD(lParam) / tm.tmHeight;
            if (nPage < 1)
                nPage = 1;
        }
        SetScrollRange(hWnd, SB_VERT, 0, LastTop(), TRUE);
        if (nTop > LastTop())
            ScrollTo(hWnd, LastTop());
        return 0;
    case WM_VSCROLL:
        switch (GET_WM_VSCROLL_CODE(wParam, lParam)) {
        case SB_LINEUP:
            ScrollTo(hWnd, nTop - 1);
            break;
        case SB_LINEDOWN:
            ScrollTo(hWnd, nTop + 1);
            break;
        case SB_PAGEUP:
            ScrollTo(hWnd, nTop - nPage);
            break;
        case SB_PAGEDOWN:
            ScrollTo(hWnd, nTop + nPage);
            break;
        case SB_THUMBPOSITION:
            ScrollTo(hWnd, GET_WM_VSCROLL_POS(wParam, lParam));
            break;
        case SB_TOP:
            ScrollTo(hWnd, 0);
            break;
        case SB_BOTTOM:
            ScrollTo(hWnd, LastTop());
            break;
        }
        return 0;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_UP:
            SendMessage(hWnd, WM_VSCROLL, SB_LINEUP, 0);
            return 0;
        case VK_DOWN:
            SendMessage(hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
            return 0;
        case VK_PRIOR:
            SendMessage(hWnd, WM_VSCROLL, SB_PAGEUP, 0);
            return 0;
        case VK_NEXT:
            SendMessage(hWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
            return 0;
        case VK_HOME:
            SendMessage(hWnd, WM_VSCROLL, SB_TOP, 0);
            return 0;
        case VK_END:
            SendMessage(hWnd, WM_VSCROLL, SB_BOTTOM, 0);
            return 0;
        }
        break;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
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
        GlobalFree(hFile);
        fclose(logFile);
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
        /* IDCANCEL also arrives when Escape is pressed, so the box closes without its button. */
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, TRUE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
