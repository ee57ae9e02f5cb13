/* tally.c -- the main module of Tally
 *
 * Tally is grown from the skeleton Skelmint generates. It keeps a count, and
 * its menus are built while it runs, their texts taken from the string table:
 * Count (add, take, reset, a mark, and the same menu opened where the window
 * is), Items (one item more for each one counted) and an item of its own on
 * the system menu. Keys of the accelerator table give the commands without
 * the menus. What each command did, and what the menus then held, goes to
 * tally.log; the title shows the count.
 */

#include <windows.h>
#include <stdio.h>
#include "tally.h"

static HINSTANCE hInst;            /* this instance, for the About box */
static char szAppName[] = "Tally"; /* the window class and the title */
static HMENU hCount, hItems;       /* the two popups built at run time */
static int count;
static FILE *log;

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
    hKeys = LoadAccelerators(hInstance, "TallyKeys");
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
    wc.lpfnWndProc = TallyWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "TALLY");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    wc.lpszMenuName = NULL; /* the menu is built in WM_CREATE */
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;

    hInst = hInstance;
    log = fopen("tally.log", "w");
    if (!log)
        return FALSE;
    hWnd = CreateWindow(szAppName, "Tally", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    return TRUE;
}

/* A string of the table; an id it does not have gives "?". */
static const char *Text(UINT id)
{
    static char buffers[4][64];
    static int next;
    char *text = buffers[next++ % 4];

    if (LoadString(hInst, id, text, sizeof buffers[0]) == 0)
        return "?";
    return text;
}

static void BuildMenus(HWND hWnd)
{
    HMENU hBar = CreateMenu(), hFile = CreatePopupMenu(), hSystem;

    AppendMenu(hFile, MF_STRING, IDM_ABOUT, Text(IDS_ABOUT));
    AppendMenu(hFile, MF_SEPARATOR, 0, NULL);
    AppendMenu(hFile, MF_STRING, IDM_EXIT, Text(IDS_EXIT));
    hCount = CreatePopupMenu();
    AppendMenu(hCount, MF_STRING, IDM_ADD, Text(IDS_ADD));
    AppendMenu(hCount, MF_STRING, IDM_TAKE, Text(IDS_TAKE));
    AppendMenu(hCount, MF_SEPARATOR, 0, NULL);
    AppendMenu(hCount, MF_STRING, IDM_MARK, Text(IDS_MARK));
    /* Reset goes in before Mark, found by its command. */
    InsertMenu(hCount, IDM_MARK, MF_BYCOMMAND | MF_STRING, IDM_RESET, Text(IDS_RESET));
    AppendMenu(hCount, MF_STRING, IDM_POPUP, Text(IDS_POPUP));
    hItems = CreatePopupMenu();
    AppendMenu(hBar, MF_POPUP, (UINT_PTR)hFile, Text(IDS_FILE));
    AppendMenu(hBar, MF_POPUP, (UINT_PTR)hCount, Text(IDS_COUNT));
    AppendMenu(hBar, MF_POPUP, (UINT_PTR)hItems, Text(IDS_ITEMS));
    SetMenu(hWnd, hBar);

    hSystem = GetSystemMenu(hWnd, FALSE);
    AppendMenu(hSystem, MF_SEPARATOR, 0, NULL);
    AppendMenu(hSystem, MF_STRING, IDM_STAMP, Text(IDS_STAMP));
}

/* What a command did, with what the menus hold now. */
static void Report(HWND hWnd, const char *what)
{
    char title[32], last[32];
    int items = GetMenuItemCount(hItems);

    last[0] = '\0';
    if (items > 0)
        GetMenuString(hItems, (UINT)(items - 1), last, sizeof last, MF_BYPOSITION);
    fprintf(log, "%s: count %d, %d items, the last \"%s\", mark %s, %d in Count\n", what, count,
            items, last, (GetMenuState(hCount, IDM_MARK, MF_BYCOMMAND) & MF_CHECKED) ? "on" : "off",
            GetMenuItemCount(hCount));
    sprintf(title, Text(IDS_TITLE), count);
    SetWindowText(hWnd, title);
}

static void Command(HWND hWnd, UINT id)
{
    char text[32];
    RECT rc;
    UINT chosen;

    switch (id) {
    case IDM_ADD:
        count++;
        sprintf(text, Text(IDS_ITEM), count);
        AppendMenu(hItems, MF_STRING, IDM_ITEM + count, text);
        DrawMenuBar(hWnd);
        Report(hWnd, "add");
        break;
    case IDM_TAKE:
        if (count > 0)
            DeleteMenu(hItems, (UINT)(--count), MF_BYPOSITION);
        Report(hWnd, "take");
        break;
    case IDM_RESET:
        while (count > 0)
            DeleteMenu(hItems, (UINT)(--count), MF_BYPOSITION);
        Report(hWnd, "reset");
        break;
    case IDM_MARK:
        CheckMenuItem(hCount, IDM_MARK, MF_BYCOMMAND |
                      ((GetMenuState(hCount, IDM_MARK, MF_BYCOMMAND) & MF_CHECKED) ? MF_UNCHECKED
                                                                                   : MF_CHECKED));
        Report(hWnd, "mark");
        break;
    case IDM_POPUP:
        /* The Count menu again, near the window's corner; its choice comes back here. */
        GetWindowRect(hWnd, &rc);
        chosen = (UINT)TrackPopupMenu(hCount, TPM_RETURNCMD, rc.left + 2, rc.top + 2, 0, hWnd,
                                      NULL);
        fprintf(log, "popup chose %u\n", chosen);
        if (chosen != 0 && chosen != IDM_POPUP)
            Command(hWnd, chosen);
        break;
    default:
        if (id > IDM_ITEM && id <= IDM_ITEM + (UINT)count) {
            sprintf(text, "item %u", id - IDM_ITEM);
            Report(hWnd, text);
        }
        break;
    }
}

LRESULT CALLBACK TallyWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;

    switch (message) {
    case WM_CREATE:
        BuildMenus(hWnd);
        return 0;
    case WM_INITMENUPOPUP:
        /* Take and Reset only while there is something to take. */
        if ((HMENU)(UINT_PTR)wParam == hCount) {
            EnableMenuItem(hCount, IDM_TAKE, MF_BYCOMMAND | (count ? MF_ENABLED : MF_GRAYED));
            EnableMenuItem(hCount, IDM_RESET, MF_BYCOMMAND | (count ? MF_ENABLED : MF_GRAYED));
        }
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == IDM_STAMP) {
            Report(hWnd, "stamp");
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
        default:
            Command(hWnd, LOWORD(wParam));
            return 0;
        }
    case WM_DESTROY:
        fclose(log);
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
