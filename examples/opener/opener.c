/* opener.c -- the main module of Opener
 *
 * Opener is grown from the skeleton Skelmint generates: File > Open shows a
 * dialog of its own built from a list box, as programs did before there was
 * a common one. DlgDirList fills the list with the files the pattern takes,
 * the directories in brackets and the drives, and shows the directory it is
 * in; Enter or a double click on a directory goes into it (DlgDirSelectEx
 * says which it is), on a file opens it. A name typed into the field is a
 * new pattern when it has a wildcard, a directory to go into when it is one,
 * and else the file to open. The file's first lines are shown in the window;
 * at its end Opener writes to opener.log, in the folder it started in, every
 * list it was shown, what was chosen and the lines it read.
 */

#include <windows.h>
#include <windowsx.h>
#include <direct.h>
#include <stdio.h>
#include <string.h>
#include "opener.h"

#define SHOWN 4
#define WIDTH 60

static HINSTANCE hInst;             /* this instance, for the dialogs */
static char szAppName[] = "Opener"; /* the window class and the title */
static char szStart[160];           /* the folder it started in */
static char szPattern[80] = "*.txt";   /* the pattern the list shows */
static char szFile[160];            /* the file chosen */
static char shown[SHOWN][WIDTH + 1];
static int shownCount;
static char report[4096];           /* opener.log, written at the end */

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
    wc.lpfnWndProc = OpenerWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "OPENER");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = "OPENERMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;

    hInst = hInstance;
    /* The dialog moves the current directory; the log stays where it began. */
    if (getcwd(szStart, sizeof szStart) == NULL)
        return FALSE;
    hWnd = CreateWindow(szAppName, "Opener", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    return TRUE;
}

static void Say(const char *what, const char *text)
{
    if (lstrlen(report) + lstrlen(what) + lstrlen(text) + 2 >= (int)sizeof report)
        return;
    lstrcat(report, what);
    lstrcat(report, text);
    lstrcat(report, "\n");
}

/* A directory as the log gives it: below the starting folder, whose name
   differs from one machine to the next. */
static const char *BelowStart(const char *path)
{
    static char below[160];
    int length = lstrlen(szStart);
    char head[160];

    lstrcpy(head, path);
    if (lstrlen(head) < length)
        return path;
    head[length] = '\0';
    if (lstrcmpi(head, szStart) != 0)
        return path;
    lstrcpy(below, "(start)");
    lstrcat(below, path + length);
    return below;
}

/* What the dialog shows now. The drives are the machine's: only C:, which
   every machine has, goes into the log. */
static void LogList(HWND hDlg)
{
    char text[1024], item[80], path[160];
    int i, count;

    GetDlgItemText(hDlg, IDC_PATH, path, sizeof path);
    Say("directory: ", BelowStart(path));
    GetDlgItemText(hDlg, IDC_NAME, item, sizeof item);
    Say("name: ", item);
    text[0] = '\0';
    count = (int)SendDlgItemMessage(hDlg, IDC_FILES, LB_GETCOUNT, 0, 0);
    for (i = 0; i < count; i++) {
        SendDlgItemMessage(hDlg, IDC_FILES, LB_GETTEXT, (WPARAM)i, (LPARAM)(LPSTR)item);
        if (item[0] == '[' && item[1] == '-' && lstrcmpi(item, "[-c-]") != 0)
            continue;
        if (lstrlen(text) + lstrlen(item) + 2 < (int)sizeof text) {
            lstrcat(text, " ");
            lstrcat(text, item);
        }
    }
    Say("list:", text);
}

/* Lists the directory and pattern of a path; the path may name a directory alone. */
static BOOL ListDirectory(HWND hDlg, char *pattern)
{
    if (!DlgDirList(hDlg, pattern, IDC_FILES, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES))
        return FALSE;
    lstrcpy(szPattern, pattern);
    SetDlgItemText(hDlg, IDC_NAME, szPattern);
    LogList(hDlg);
    return TRUE;
}

static BOOL HasWildcard(const char *name)
{
    return strchr(name, '*') != NULL || strchr(name, '?') != NULL;
}

/* The list's choice: a directory or drive is gone into (FALSE), a file taken
   (TRUE). */
static BOOL FromList(HWND hDlg)
{
    char name[160];

    name[0] = '\0';
    if (DlgDirSelectEx(hDlg, name, sizeof name - sizeof szPattern, IDC_FILES)) {
        Say("into: ", name);
        lstrcat(name, szPattern);
        ListDirectory(hDlg, name);
        return FALSE;
    }
    if (name[0] == '\0')
        return FALSE;
    lstrcpy(szFile, name);
    return TRUE;
}

/* The typed name: a pattern, a directory, or the file. */
static BOOL FromField(HWND hDlg)
{
    char name[160], pattern[240];

    GetDlgItemText(hDlg, IDC_NAME, name, sizeof name);
    Say("typed: ", name);
    if (name[0] == '\0')
        return FALSE;
    if (HasWildcard(name)) {
        lstrcpy(pattern, name);
        if (!ListDirectory(hDlg, pattern))
            Say("no such directory: ", name);
        return FALSE;
    }
    lstrcpy(pattern, name);
    lstrcat(pattern, "\\");
    lstrcat(pattern, szPattern);
    if (ListDirectory(hDlg, pattern))
        return FALSE;
    lstrcpy(szFile, name);
    return TRUE;
}

INT_PTR CALLBACK OpenDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    char name[160];
    char pattern[80];

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        lstrcpy(pattern, szPattern);
        ListDirectory(hDlg, pattern);
        return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam, lParam)) {
        case IDC_FILES:
            if (GET_WM_COMMAND_CMD(wParam, lParam) == LBN_SELCHANGE) {
                name[0] = '\0';
                if (DlgDirSelectEx(hDlg, name, sizeof name - sizeof szPattern, IDC_FILES))
                    lstrcat(name, szPattern);
                SetDlgItemText(hDlg, IDC_NAME, name);
            } else if (GET_WM_COMMAND_CMD(wParam, lParam) == LBN_DBLCLK && FromList(hDlg)) {
                EndDialog(hDlg, TRUE);
            }
            return TRUE;
        case IDOK:
            if (GetFocus() == GetDlgItem(hDlg, IDC_FILES) ? FromList(hDlg) : FromField(hDlg))
                EndDialog(hDlg, TRUE);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, FALSE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

/* The file's first lines, for the window and the log. */
static void ReadFirstLines(HWND hWnd)
{
    FILE *f;
    char line[256];
    int length;

    shownCount = 0;
    f = fopen(szFile, "r");
    if (f == NULL) {
        Say("cannot open: ", szFile);
        MessageBox(hWnd, szFile, "Cannot open the file", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    Say("opened: ", szFile);
    while (shownCount < SHOWN && fgets(line, sizeof line, f) != NULL) {
        length = lstrlen(line);
        if (length > 0 && line[length - 1] == '\n')
            line[--length] = '\0';
        line[WIDTH] = '\0';
        lstrcpy(shown[shownCount++], line);
        Say("  ", line);
    }
    fclose(f);
    SetWindowText(hWnd, szFile);
    InvalidateRect(hWnd, NULL, TRUE);
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    TEXTMETRIC tm;
    int i;

    hdc = BeginPaint(hWnd, &ps);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(hdc, &tm);
    for (i = 0; i < shownCount; i++)
        TextOut(hdc, 0, i * (tm.tmHeight + tm.tmExternalLeading), shown[i], lstrlen(shown[i]));
    EndPaint(hWnd, &ps);
}

static void WriteReport(void)
{
    char path[200];
    FILE *f;

    lstrcpy(path, szStart);
    if (path[lstrlen(path) - 1] != '\\')
        lstrcat(path, "\\");
    lstrcat(path, "opener.log");
    f = fopen(path, "w");
    if (f != NULL) {
        fputs(report, f);
        fclose(f);
    }
}

LRESULT CALLBACK OpenerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProc;

    switch (message) {
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam, lParam)) {
        case IDM_OPEN:
            lpProc = MakeProcInstance((FARPROC)OpenDlg, hInst);
            if (DialogBox(hInst, "OpenBox", hWnd, (DLGPROC)lpProc) == TRUE)
                ReadFirstLines(hWnd);
            else
                Say("cancelled", "");
            FreeProcInstance(lpProc);
            return 0;
        case IDM_ABOUT:
            lpProc = MakeProcInstance((FARPROC)About, hInst);
            DialogBox(hInst, "AboutBox", hWnd, (DLGPROC)lpProc);
            FreeProcInstance(lpProc);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_DESTROY:
        WriteReport();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

INT_PTR CALLBACK About(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (GET_WM_COMMAND_ID(wParam, lParam) == IDOK ||
            GET_WM_COMMAND_ID(wParam, lParam) == IDCANCEL) {
            EndDialog(hDlg, TRUE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
