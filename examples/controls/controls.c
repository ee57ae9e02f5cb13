/* controls.c -- the main module of Controls
 *
 * Controls grows the generated skeleton into a dialog of every control of
 * the era: an edit field, check boxes, radio buttons in a group box, a list
 * box of one choice and one of many, combo boxes of the three kinds and a
 * scroll bar. The dialog opens as the program starts; its OK writes what
 * each control holds to controls.txt in the current directory, and then the
 * program ends, as it does on Cancel.
 */

#include <stdio.h>
#include <windows.h>
#include <windowsx.h>
#include "controls.h"

static HINSTANCE hInst;             /* this instance, for the dialog */
static char szAppName[] = "Controls";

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

/* Registers the main window class. Only the first instance does this: later
   instances share the class. */
BOOL InitApplication(HINSTANCE hInstance)
{
    WNDCLASS wc;

    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ControlsWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "CONTROLS");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    wc.lpszMenuName = "CONTROLSMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

/* Creates and shows the main window, and has it open the dialog as soon as
   the message loop runs. */
BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;

    hInst = hInstance;
    hWnd = CreateWindow(szAppName, "Controls", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    PostMessage(hWnd, WM_COMMAND, IDM_CONTROLS, 0);
    return TRUE;
}

LRESULT CALLBACK ControlsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProc;

    switch (message) {
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam, lParam)) {
        case IDM_CONTROLS:
            lpProc = MakeProcInstance((FARPROC)ControlsDlg, hInst);
            DialogBox(hInst, "ControlsBox", hWnd, (DLGPROC)lpProc);
            FreeProcInstance(lpProc);
            DestroyWindow(hWnd);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hWnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

static void AddStrings(HWND hDlg, int id, UINT message, const char *const *strings)
{
    for (; *strings != NULL; strings++)
        SendDlgItemMessage(hDlg, id, message, 0, (LPARAM)(LPCSTR)*strings);
}

static void SetLevel(HWND hDlg, int level)
{
    if (level < 0)
        level = 0;
    if (level > LEVEL_MAX)
        level = LEVEL_MAX;
    SetScrollPos(GetDlgItem(hDlg, IDC_LEVEL), SB_CTL, level, TRUE);
    SetDlgItemInt(hDlg, IDC_LEVELTEXT, (UINT)level, FALSE);
}

/* The scroll bar only asks; the dialog moves it. */
static void Scrolled(HWND hDlg, int code, int pos)
{
    int level = GetScrollPos(GetDlgItem(hDlg, IDC_LEVEL), SB_CTL);

    switch (code) {
    case SB_LINELEFT:
        level--;
        break;
    case SB_LINERIGHT:
        level++;
        break;
    case SB_PAGELEFT:
        level -= 3;
        break;
    case SB_PAGERIGHT:
        level += 3;
        break;
    case SB_LEFT:
        level = 0;
        break;
    case SB_RIGHT:
        level = LEVEL_MAX;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        level = pos;
        break;
    default:
        return;
    }
    SetLevel(hDlg, level);
}

/* A list's or a combo box's choice: its index and its string, or -1. */
static void WriteChoice(FILE *out, HWND hDlg, const char *label, int id, UINT getSel,
                        UINT getText)
{
    char text[64];
    LRESULT index = SendDlgItemMessage(hDlg, id, getSel, 0, 0);

    text[0] = '\0';
    if (index >= 0)
        SendDlgItemMessage(hDlg, id, getText, (WPARAM)index, (LPARAM)(LPSTR)text);
    fprintf(out, "%s: %d %s\r\n", label, (int)index, text);
}

static const char *CheckName(UINT state)
{
    if (state == BST_CHECKED)
        return "checked";
    if (state == BST_INDETERMINATE)
        return "indeterminate";
    return "unchecked";
}

/* What each control holds, a line each. The file is opened in binary with
   its line ends written out, so it is the same bytes whatever C library the
   program is built with. */
static BOOL WriteControls(HWND hDlg)
{
    FILE *out;
    char text[64];
    int picked[8];
    LRESULT count, i;

    out = fopen(CONTROLS_FILE, "wb");
    if (out == NULL)
        return FALSE;
    GetDlgItemText(hDlg, IDC_NAME, text, sizeof text);
    fprintf(out, "name: %s\r\n", text);
    fprintf(out, "toast: %s\r\n", CheckName(IsDlgButtonChecked(hDlg, IDC_TOAST)));
    fprintf(out, "jam: %s\r\n", CheckName(IsDlgButtonChecked(hDlg, IDC_JAM)));
    fprintf(out, "size: %s\r\n", IsDlgButtonChecked(hDlg, IDC_SMALL) ? "small"
                               : IsDlgButtonChecked(hDlg, IDC_MEDIUM) ? "medium"
                               : IsDlgButtonChecked(hDlg, IDC_LARGE) ? "large" : "none");
    WriteChoice(out, hDlg, "fruit", IDC_FRUIT, LB_GETCURSEL, LB_GETTEXT);
    count = SendDlgItemMessage(hDlg, IDC_EXTRAS, LB_GETSELITEMS, 8, (LPARAM)(int FAR *)picked);
    fprintf(out, "extras: %d", (int)count);
    for (i = 0; i < count; i++) {
        SendDlgItemMessage(hDlg, IDC_EXTRAS, LB_GETTEXT, (WPARAM)picked[i], (LPARAM)(LPSTR)text);
        fprintf(out, " %s", text);
    }
    fprintf(out, "\r\n");
    WriteChoice(out, hDlg, "drink", IDC_DRINK, CB_GETCURSEL, CB_GETLBTEXT);
    GetDlgItemText(hDlg, IDC_CITY, text, sizeof text);
    fprintf(out, "city: %s\r\n", text);
    WriteChoice(out, hDlg, "colour", IDC_COLOUR, CB_GETCURSEL, CB_GETLBTEXT);
    fprintf(out, "level: %d\r\n", GetScrollPos(GetDlgItem(hDlg, IDC_LEVEL), SB_CTL));
    return fclose(out) == 0;
}

INT_PTR CALLBACK ControlsDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const char *const fruit[] = {"Lemon", "Apple", "Kiwi", "Cherry", "Banana",
                                        "Grape", "Date", "Fig", NULL};
    static const char *const extras[] = {"Cheese", "Olives", "Onions", "Peppers", NULL};
    static const char *const drinks[] = {"Coffee", "Juice", "Tea", "Water", NULL};
    static const char *const cities[] = {"Oslo", "Paris", "Rome", NULL};
    static const char *const colours[] = {"Red", "Green", "Blue", NULL};

    switch (message) {
    case WM_INITDIALOG:
        AddStrings(hDlg, IDC_FRUIT, LB_ADDSTRING, fruit);
        SendDlgItemMessage(hDlg, IDC_FRUIT, LB_SETCURSEL, 0, 0);
        AddStrings(hDlg, IDC_EXTRAS, LB_ADDSTRING, extras);
        AddStrings(hDlg, IDC_DRINK, CB_ADDSTRING, drinks);
        SendDlgItemMessage(hDlg, IDC_DRINK, CB_SETCURSEL, 0, 0);
        AddStrings(hDlg, IDC_CITY, CB_ADDSTRING, cities);
        AddStrings(hDlg, IDC_COLOUR, CB_ADDSTRING, colours);
        SendDlgItemMessage(hDlg, IDC_COLOUR, CB_SETCURSEL, 0, 0);
        CheckRadioButton(hDlg, IDC_SMALL, IDC_LARGE, IDC_SMALL);
        SetScrollRange(GetDlgItem(hDlg, IDC_LEVEL), SB_CTL, 0, LEVEL_MAX, FALSE);
        SetLevel(hDlg, 3);
        return TRUE;
    case WM_HSCROLL:
        if (GET_WM_HSCROLL_HWND(wParam, lParam) == GetDlgItem(hDlg, IDC_LEVEL))
            Scrolled(hDlg, GET_WM_HSCROLL_CODE(wParam, lParam),
                     GET_WM_HSCROLL_POS(wParam, lParam));
        return TRUE;
    case WM_COMMAND:
        switch (GET_WM_COMMAND_ID(wParam, lParam)) {
        case IDOK:
            if (!WriteControls(hDlg))
                MessageBox(hDlg, "Cannot write " CONTROLS_FILE ".", "Controls",
                           MB_OK | MB_ICONEXCLAMATION);
            EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
