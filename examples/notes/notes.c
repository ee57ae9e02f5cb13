/* notes.c -- the main module of Notes
 *
 * Notes grows the generated skeleton into a frame of many documents: F2 (or
 * File > New) makes a note, the Window menu lists them and tiles, cascades,
 * lines up icons, maximizes, restores and minimizes the active one (F3, F5,
 * F7, F8, F9), Ctrl+F6 goes to the next note and Ctrl+F4 closes it. What
 * each step did is written to notes.txt as the program ends: the notes in
 * their order, the active one starred, a maximized one marked with ^ and an
 * icon with _, how tiling and cascading laid them out, and the frame's
 * caption. At start it writes where its client area lies, and how big a
 * cell is, to notes-where.txt.
 */

#include <windows.h>
#include <windowsx.h>
#include <stdio.h>
#include "notes.h"

static HINSTANCE hInst;               /* this instance, for the About box */
static char szAppName[] = "Notes";    /* the frame's class and title */
static char szDocClass[] = "NotesDoc";
static HWND hwndFrame, hwndClient;
static int cNotes;                    /* notes made so far, for their titles */
static char logText[8192];         /* what notes.txt will hold */

/* The active note: 3.0 packs it in the low word of the answer, its
   successor answers the handle itself. */
static HWND ActiveNote(void)
{
#ifdef _WIN32
    return (HWND)SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0);
#else
    return (HWND)(UINT_PTR)LOWORD(SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0));
#endif
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    MSG msg;
    HACCEL hAccel;

    (void)lpCmdLine;
    if (!hPrevInstance && !InitApplication(hInstance))
        return FALSE;
    if (!InitInstance(hInstance, nCmdShow))
        return FALSE;
    hAccel = LoadAccelerators(hInstance, "NotesKeys");
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!TranslateMDISysAccel(hwndClient, &msg) &&
            !TranslateAccelerator(hwndFrame, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return (int)msg.wParam;
}

BOOL InitApplication(HINSTANCE hInstance)
{
    WNDCLASS wc;

    wc.style = 0;
    wc.lpfnWndProc = NotesFrameProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "NOTES");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
    wc.lpszMenuName = "NOTESMENU";
    wc.lpszClassName = szAppName;
    if (!RegisterClass(&wc))
        return FALSE;
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = NotesDocProc;
    wc.hIcon = LoadIcon(hInstance, "NOTES");
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = szDocClass;
    return RegisterClass(&wc) != 0;
}

static void WriteWhere(HWND hWnd)
{
    POINT origin;
    HDC hdc;
    TEXTMETRIC tm;
    char line[64];
    FILE *f;

    hdc = GetDC(hWnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hWnd, hdc);
    origin.x = 0;
    origin.y = 0;
    ClientToScreen(hWnd, &origin);
    wsprintf(line, "%d %d %d %d\n", origin.x, origin.y, tm.tmAveCharWidth,
             tm.tmHeight + tm.tmExternalLeading);
    f = fopen("notes-where.txt", "wb");
    if (f != NULL) {
        fputs(line, f);
        fclose(f);
    }
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    hInst = hInstance;
    hwndFrame = CreateWindow(szAppName, "Notes", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             NULL, NULL, hInstance, NULL);
    if (!hwndFrame || !hwndClient)
        return FALSE;
    ShowWindow(hwndFrame, nCmdShow);
    UpdateWindow(hwndFrame);
    WriteWhere(hwndFrame);
    return TRUE;
}

static void Log(const char *text)
{
    if (lstrlen(logText) + lstrlen(text) < (int)sizeof logText)
        lstrcat(logText, text);
}

/* The notes in their order (their ids), the active one starred, a
   maximized one marked ^ and an icon _, then the frame's caption. */
static void LogState(const char *what)
{
    char line[256], title[40];
    HWND hwndNote, hwndActive = ActiveNote();
    int i;

    lstrcpy(line, what);
    lstrcat(line, ":");
    for (i = 0; (hwndNote = GetDlgItem(hwndClient, IDM_FIRSTCHILD + i)) != NULL; i++) {
        GetWindowText(hwndNote, title, sizeof title);
        lstrcat(line, i ? ", " : " ");
        lstrcat(line, title);
        if (hwndNote == hwndActive)
            lstrcat(line, "*");
        if (IsZoomed(hwndNote))
            lstrcat(line, "^");
        if (IsIconic(hwndNote))
            lstrcat(line, "_");
    }
    GetWindowText(hwndFrame, title, sizeof title);
    lstrcat(line, " | ");
    lstrcat(line, title);
    lstrcat(line, "\n");
    Log(line);
}

/* Whether the shown notes that are no icons overlap, and whether each lies
   inside the client area. */
static void LogTiling(void)
{
    HWND a, b;
    RECT ra, rb, common, inside;
    int overlaps = 0, outside = 0;

    GetWindowRect(hwndClient, &inside);
    for (a = GetWindow(hwndClient, GW_CHILD); a; a = GetWindow(a, GW_HWNDNEXT)) {
        if (IsIconic(a))
            continue;
        GetWindowRect(a, &ra);
        if (ra.left < inside.left || ra.top < inside.top || ra.right > inside.right ||
            ra.bottom > inside.bottom)
            outside++;
        for (b = GetWindow(a, GW_HWNDNEXT); b; b = GetWindow(b, GW_HWNDNEXT)) {
            GetWindowRect(b, &rb);
            if (!IsIconic(b) && IntersectRect(&common, &ra, &rb))
                overlaps++;
        }
    }
    Log(overlaps ? "  overlapping" : "  apart");
    Log(outside ? ", some outside\n" : ", all inside\n");
}

/* Cascaded, each note stands lower and further right than the one over it,
   so every caption shows. */
static void LogCascade(void)
{
    HWND upper, lower;
    RECT ru, rl;
    int hidden = 0;

    for (upper = GetWindow(hwndClient, GW_CHILD); upper; upper = lower) {
        lower = GetWindow(upper, GW_HWNDNEXT);
        if (!lower)
            break;
        GetWindowRect(upper, &ru);
        GetWindowRect(lower, &rl);
        if (!(rl.top < ru.top && rl.left < ru.left))
            hidden++;
    }
    Log(hidden ? "  captions hidden\n" : "  every caption shows\n");
}

/* The icons stand on the client's bottom edge. */
static void LogIcons(void)
{
    HWND hwndNote;
    RECT r, inside;
    int off = 0, icons = 0;

    GetWindowRect(hwndClient, &inside);
    for (hwndNote = GetWindow(hwndClient, GW_CHILD); hwndNote;
         hwndNote = GetWindow(hwndNote, GW_HWNDNEXT)) {
        if (!IsIconic(hwndNote))
            continue;
        icons++;
        GetWindowRect(hwndNote, &r);
        if (r.bottom != inside.bottom)
            off++;
    }
    Log(icons && !off ? "  icons along the bottom\n" : "  icons elsewhere\n");
}

static void NewNote(void)
{
    MDICREATESTRUCT mcs;
    char title[16];

    wsprintf(title, "Note %d", ++cNotes);
    mcs.szClass = szDocClass;
    mcs.szTitle = title;
    mcs.hOwner = hInst;
    mcs.x = CW_USEDEFAULT;
    mcs.y = CW_USEDEFAULT;
    mcs.cx = CW_USEDEFAULT;
    mcs.cy = CW_USEDEFAULT;
    mcs.style = 0;
    mcs.lParam = 0;
    SendMessage(hwndClient, WM_MDICREATE, 0, (LPARAM)(LPMDICREATESTRUCT)&mcs);
}

/* notes.txt is written whole as the program ends, so its reader finds it
   complete. */
static void FinishLog(void)
{
    FILE *f = fopen("notes.txt", "wb");

    if (f != NULL) {
        fputs(logText, f);
        fclose(f);
    }
}

LRESULT CALLBACK NotesFrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CLIENTCREATESTRUCT ccs;
    FARPROC lpProcAbout;
    HWND hwndActive;

    switch (message) {
    case WM_CREATE:
        ccs.hWindowMenu = GetSubMenu(GetMenu(hWnd), WINDOW_MENU_POS);
        ccs.idFirstChild = IDM_FIRSTCHILD;
        hwndClient = CreateWindow("MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE,
                                  0, 0, 0, 0, hWnd, (HMENU)1, hInst, (LPVOID)&ccs);
        return 0;
    case WM_COMMAND:
        hwndActive = ActiveNote();
        switch (GET_WM_COMMAND_ID(wParam, lParam)) {
        case IDM_NEW:
            NewNote();
            LogState("new");
            return 0;
        case IDM_TILE:
            SendMessage(hwndClient, WM_MDITILE, MDITILE_VERTICAL, 0);
            LogState("tile");
            LogTiling();
            return 0;
        case IDM_CASCADE:
            SendMessage(hwndClient, WM_MDICASCADE, 0, 0);
            LogState("cascade");
            LogCascade();
            return 0;
        case IDM_ARRANGE:
            SendMessage(hwndClient, WM_MDIICONARRANGE, 0, 0);
            LogState("arrange");
            LogIcons();
            return 0;
        case IDM_MAXIMIZE:
            if (hwndActive)
                SendMessage(hwndClient, WM_MDIMAXIMIZE, (WPARAM)(UINT_PTR)hwndActive, 0);
            LogState("maximize");
            return 0;
        case IDM_RESTORE:
            if (hwndActive)
                SendMessage(hwndClient, WM_MDIRESTORE, (WPARAM)(UINT_PTR)hwndActive, 0);
            LogState("restore");
            return 0;
        case IDM_MINIMIZE:
            if (hwndActive)
                SendMessage(hwndActive, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            LogState("minimize");
            return 0;
        case IDM_ABOUT:
            lpProcAbout = MakeProcInstance((FARPROC)About, hInst);
            DialogBox(hInst, "AboutBox", hWnd, (DLGPROC)lpProcAbout);
            FreeProcInstance(lpProcAbout);
            return 0;
        case IDM_EXIT:
            LogState("exit");
            DestroyWindow(hWnd);
            return 0;
        default:
            /* A note chosen from the Window menu, or a command of a maximized
               note's menus on the bar. */
            DefFrameProc(hWnd, hwndClient, message, wParam, lParam);
            LogState("window menu");
            return 0;
        }
    case WM_DESTROY:
        FinishLog();
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(hWnd, hwndClient, message, wParam, lParam);
}

LRESULT CALLBACK NotesDocProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;
    char line[64], title[40];

    switch (message) {
    case WM_MDIACTIVATE:
        GetWindowText(hWnd, title, sizeof title);
        wsprintf(line, "  %s %s\n",
                 (LPSTR)(GET_WM_MDIACTIVATE_FACTIVATE(hWnd, wParam, lParam) ? "on" : "off"),
                 (LPSTR)title);
        Log(line);
        break;
    case WM_PAINT:
        hdc = BeginPaint(hWnd, &ps);
        GetWindowText(hWnd, title, sizeof title);
        wsprintf(line, "This is %s.", (LPSTR)title);
        SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
        TextOut(hdc, 0, 0, line, lstrlen(line));
        EndPaint(hWnd, &ps);
        return 0;
    case WM_DESTROY:
        GetWindowText(hWnd, title, sizeof title);
        wsprintf(line, "close %s\n", (LPSTR)title);
        Log(line);
        break;
    }
    return DefMDIChildProc(hWnd, message, wParam, lParam);
}

/* Shows in a control of the About box the line of the module definition that
   begins with the label, the label replaced by the prefix. The line is taken
   from the ABOUTTEXT resource, a copy of notes.def, and shown as it stands. */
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
