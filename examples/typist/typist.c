/* typist.c -- the main module of Typist
 *
 * Typist is a typing window grown from the skeleton Skelmint generates. A
 * caret shows where the next character goes: the arrows, Home and End move
 * it, Backspace takes back the character before it (or joins the line to the
 * one above), Enter breaks the line there and Tab moves on to the next tab
 * stop. Its settings live in TYPIST.INI in the folder it starts in: the
 * window's place and size in cells, the tab width, how many times it has run
 * and the first line of the text it was left with, which it starts from.
 * Escape or File > Exit ends it: the settings are written back, the text to
 * typist.txt and where the caret stood to typist.log.
 */

#include <windows.h>
#include <direct.h>
#include <stdio.h>
#include <string.h>
#include "typist.h"

#define MAXLINES 8
#define MAXCHARS 60

static HINSTANCE hInst;             /* this instance, for the About box */
static char szAppName[] = "Typist"; /* the window class and the title */
static char szIniFile[160];         /* TYPIST.INI, with the folder it is in */
static char lines[MAXLINES][MAXCHARS + 1];
static int lineCount = 1;
static int row, col;                /* the caret, in lines and characters */
static int tabWidth;
static int runs;
static int cxChar, cyChar;          /* a cell of the fixed font */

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
    wc.lpfnWndProc = TypistWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "TYPIST");
    wc.hCursor = LoadCursor(NULL, IDC_IBEAM);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszMenuName = "TYPISTMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

/* A name without a folder would be looked for in the Windows directory: the
   settings file is named with the folder the program starts in. */
static void NameIniFile(void)
{
    if (getcwd(szIniFile, sizeof szIniFile - 12) == NULL)
        lstrcpy(szIniFile, ".");
    if (szIniFile[lstrlen(szIniFile) - 1] != '\\')
        lstrcat(szIniFile, "\\");
    lstrcat(szIniFile, "TYPIST.INI");
}

BOOL InitInstance(HINSTANCE hInstance, int nCmdShow)
{
    HWND hWnd;
    HDC hdc;
    TEXTMETRIC tm;
    char place[32];
    int x = 2, y = 1, width = 64, height = 12;

    hInst = hInstance;
    hdc = GetDC(NULL);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(hdc, &tm);
    ReleaseDC(NULL, hdc);
    cxChar = tm.tmAveCharWidth;
    cyChar = tm.tmHeight + tm.tmExternalLeading;

    NameIniFile();
    GetPrivateProfileString("Window", "Place", "2 1 64 12", place, sizeof place, szIniFile);
    sscanf(place, "%d %d %d %d", &x, &y, &width, &height);
    tabWidth = GetPrivateProfileInt("Typing", "TabWidth", 8, szIniFile);
    if (tabWidth < 1 || tabWidth > 16)
        tabWidth = 8;
    runs = GetPrivateProfileInt("Typing", "Runs", 0, szIniFile);
    GetPrivateProfileString("Typing", "Last", "", lines[0], sizeof lines[0], szIniFile);
    col = lstrlen(lines[0]);

    hWnd = CreateWindow(szAppName, "Typist", WS_OVERLAPPEDWINDOW, x * cxChar, y * cyChar,
                        width * cxChar, height * cyChar, NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    return TRUE;
}

static void PlaceCaret(void)
{
    SetCaretPos(col * cxChar, row * cyChar);
}

/* One line drawn over what it showed before, the caret kept out of the way. */
static void DrawLine(HWND hWnd, int i)
{
    HDC hdc;
    char padded[MAXCHARS + 1];
    int length = lstrlen(lines[i]);

    memset(padded, ' ', MAXCHARS);
    memcpy(padded, lines[i], length);
    HideCaret(hWnd);
    hdc = GetDC(hWnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    TextOut(hdc, 0, i * cyChar, padded, MAXCHARS);
    ReleaseDC(hWnd, hdc);
    PlaceCaret();
    ShowCaret(hWnd);
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    int i;

    hdc = BeginPaint(hWnd, &ps);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    for (i = 0; i < lineCount; i++)
        TextOut(hdc, 0, i * cyChar, lines[i], lstrlen(lines[i]));
    EndPaint(hWnd, &ps);
}

static void Insert(char c)
{
    char *line = lines[row];
    int length = lstrlen(line);

    if (length >= MAXCHARS)
        return;
    memmove(line + col + 1, line + col, length - col + 1);
    line[col++] = c;
}

/* Enter: the rest of the line after the caret starts the next one. */
static BOOL BreakLine(void)
{
    int i;

    if (lineCount >= MAXLINES)
        return FALSE;
    for (i = lineCount; i > row + 1; i--)
        lstrcpy(lines[i], lines[i - 1]);
    lstrcpy(lines[row + 1], lines[row] + col);
    lines[row][col] = '\0';
    lineCount++;
    row++;
    col = 0;
    return TRUE;
}

/* Backspace at the start of a line: the line joins the one above, as far as it fits. */
static BOOL JoinLine(void)
{
    int i, length, at;

    if (row == 0)
        return FALSE;
    length = lstrlen(lines[row - 1]);
    for (at = length, i = 0; at < MAXCHARS && lines[row][i] != '\0'; i++)
        lines[row - 1][at++] = lines[row][i];
    lines[row - 1][at] = '\0';
    for (i = row; i < lineCount - 1; i++)
        lstrcpy(lines[i], lines[i + 1]);
    lines[--lineCount][0] = '\0';
    row--;
    col = length;
    return TRUE;
}

static void Key(WPARAM key)
{
    switch (key) {
    case VK_LEFT:
        if (col > 0)
            col--;
        else if (row > 0)
            col = lstrlen(lines[--row]);
        break;
    case VK_RIGHT:
        if (col < lstrlen(lines[row]))
            col++;
        else if (row < lineCount - 1) {
            row++;
            col = 0;
        }
        break;
    case VK_UP:
        if (row > 0)
            row--;
        break;
    case VK_DOWN:
        if (row < lineCount - 1)
            row++;
        break;
    case VK_HOME:
        col = 0;
        break;
    case VK_END:
        col = lstrlen(lines[row]);
        break;
    default:
        return;
    }
    if (col > lstrlen(lines[row]))
        col = lstrlen(lines[row]);
    PlaceCaret();
}

static void Char(HWND hWnd, WPARAM c)
{
    char *line = lines[row];

    switch (c) {
    case '\b':
        if (col > 0) {
            memmove(line + col - 1, line + col, lstrlen(line) - col + 1);
            col--;
        } else if (JoinLine()) {
            InvalidateRect(hWnd, NULL, TRUE);
            PlaceCaret();
            return;
        }
        break;
    case '\r':
        if (BreakLine()) {
            InvalidateRect(hWnd, NULL, TRUE);
            PlaceCaret();
        }
        return;
    case '\t':
        do
            Insert(' ');
        while (col % tabWidth != 0 && lstrlen(line) < MAXCHARS);
        break;
    case 0x1B:
        SendMessage(hWnd, WM_CLOSE, 0, 0);
        return;
    default:
        if ((unsigned char)c < ' ')
            return;
        Insert((char)c);
        break;
    }
    DrawLine(hWnd, row);
}

static void WriteSettings(HWND hWnd)
{
    RECT rc;
    char text[64];

    GetWindowRect(hWnd, &rc);
    wsprintf(text, "%d %d %d %d", rc.left / cxChar, rc.top / cyChar,
             (rc.right - rc.left) / cxChar, (rc.bottom - rc.top) / cyChar);
    WritePrivateProfileString("Window", "Place", text, szIniFile);
    wsprintf(text, "%d", runs + 1);
    WritePrivateProfileString("Typing", "Runs", text, szIniFile);
    WritePrivateProfileString("Typing", "Last", lines[0], szIniFile);
    wsprintf(text, "%d", lineCount);
    WritePrivateProfileString("Typing", "Lines", text, szIniFile);
    /* An earlier Typist let the font be chosen; it is always the fixed one now. */
    WritePrivateProfileString("Typing", "Font", NULL, szIniFile);
}

/* The text to typist.txt, and to typist.log where the caret stood and what the
   settings said. */
static void WriteText(void)
{
    FILE *f;
    POINT caret;
    int i;

    f = fopen("typist.txt", "w");
    if (f != NULL) {
        for (i = 0; i < lineCount; i++)
            fprintf(f, "%s\n", lines[i]);
        fclose(f);
    }
    GetCaretPos(&caret);
    f = fopen("typist.log", "w");
    if (f != NULL) {
        fprintf(f, "run %d, tabs every %d\n", runs + 1, tabWidth);
        fprintf(f, "%d lines, the caret at line %d, column %d\n", lineCount, row + 1, col + 1);
        fprintf(f, "GetCaretPos: %d, %d cells\n", (int)(caret.x / cxChar), (int)(caret.y / cyChar));
        fclose(f);
    }
}

LRESULT CALLBACK TypistWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;

    switch (message) {
    case WM_SETFOCUS:
        CreateCaret(hWnd, NULL, 0, cyChar);
        PlaceCaret();
        ShowCaret(hWnd);
        return 0;
    case WM_KILLFOCUS:
        HideCaret(hWnd);
        DestroyCaret();
        return 0;
    case WM_KEYDOWN:
        Key(wParam);
        return 0;
    case WM_CHAR:
        Char(hWnd, wParam);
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
            SendMessage(hWnd, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_CLOSE:
        /* While the window still has its place and the caret. */
        WriteSettings(hWnd);
        WriteText();
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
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
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, TRUE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
