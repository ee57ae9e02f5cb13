/* sketch.c -- the main module of Sketch
 *
 * Sketch is a small sketch pad grown from the generated skeleton. Dragging
 * with the left button draws lines along the character grid, a double click
 * puts a dot and a right click a cross; Q or File > Exit ends it. The window
 * works in character cells of the fixed font, whatever their size in pixels,
 * so the same drawing comes out on every display. On exit it writes what it
 * drew to sketch.txt; at start it writes where its client area lies, and how
 * big a cell is, to sketch-where.txt, for whoever drives it from outside.
 */

#include <windows.h>
#include <stdio.h>
#include "sketch.h"

#define COLS 40
#define ROWS 12

static HINSTANCE hInst;             /* this instance, for the About box */
static char szAppName[] = "Sketch"; /* the window class and the title */
static char grid[ROWS][COLS];       /* what was drawn: '#' lines, 'o' dots, 'x' crosses */
static int cxChar, cyChar;          /* a cell of the fixed font, in logical units */
static POINT last;                  /* the cell the stroke being drawn has reached */
static int doubleClicks, rightClicks, captureLost;

/* The window's extra bytes hold its stroke count (cbWndExtra). */
#define GWL_STROKES 0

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

    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = SketchWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG);
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "SKETCH");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = "SKETCHMENU";
    wc.lpszClassName = szAppName;
    return RegisterClass(&wc) != 0;
}

/* Writes where cell 0, 0 of the client area is on the screen and the size of a cell. */
static void WriteWhere(HWND hWnd)
{
    POINT origin;
    char line[64];
    FILE *f;

    origin.x = 0;
    origin.y = 0;
    ClientToScreen(hWnd, &origin);
    wsprintf(line, "%d %d %d %d\n", origin.x, origin.y, cxChar, cyChar);
    f = fopen("sketch-where.txt", "wb");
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
    int row, col;

    hInst = hInstance;
    for (row = 0; row < ROWS; row++)
        for (col = 0; col < COLS; col++)
            grid[row][col] = '.';
    hWnd = CreateWindow(szAppName, "Sketch", WS_OVERLAPPEDWINDOW,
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

/* The cell of a client point, kept inside the grid. */
static POINT CellAt(LPARAM lParam)
{
    POINT cell;

    cell.x = (short)LOWORD(lParam) / cxChar;
    cell.y = (short)HIWORD(lParam) / cyChar;
    if (cell.x < 0) cell.x = 0;
    if (cell.y < 0) cell.y = 0;
    if (cell.x >= COLS) cell.x = COLS - 1;
    if (cell.y >= ROWS) cell.y = ROWS - 1;
    return cell;
}

/* Marks a cell and shows it at once, through a device context of its own. */
static void Mark(HWND hWnd, POINT cell, char mark)
{
    HDC hdc;
    char text[2];

    grid[cell.y][cell.x] = mark;
    text[0] = mark;
    text[1] = '\0';
    hdc = GetDC(hWnd);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    TextOut(hdc, cell.x * cxChar, cell.y * cyChar, text, 1);
    ReleaseDC(hWnd, hdc);
}

/* The line from the last cell to this one, cell by cell, as the pointer went. */
static void DrawTo(HWND hWnd, POINT to)
{
    while (last.x != to.x || last.y != to.y) {
        if (last.x != to.x)
            last.x += last.x < to.x ? 1 : -1;
        else
            last.y += last.y < to.y ? 1 : -1;
        Mark(hWnd, last, '#');
    }
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    HPEN hPen, hOldPen;
    RECT frame;
    int row;

    hdc = BeginPaint(hWnd, &ps);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    for (row = 0; row < ROWS; row++)
        TextOut(hdc, 0, row * cyChar, grid[row], COLS);
    /* A dotted frame round the grid: the pad's edge. */
    hPen = CreatePen(PS_DOT, 1, RGB(0, 0, 128));
    hOldPen = SelectObject(hdc, hPen);
    SelectObject(hdc, GetStockObject(NULL_BRUSH));
    frame.left = COLS * cxChar;
    frame.top = 0;
    frame.right = (COLS + 1) * cxChar;
    frame.bottom = (ROWS + 1) * cyChar;
    Rectangle(hdc, frame.left, frame.top, frame.right, frame.bottom);
    SelectObject(hdc, hOldPen);
    DeleteObject(hPen);
    EndPaint(hWnd, &ps);
}

/* What was drawn, row by row, and what was counted. */
static void WriteDrawing(HWND hWnd)
{
    FILE *f;
    char line[COLS + 2];
    int row, col;

    f = fopen("sketch.txt", "wb");
    if (f == NULL)
        return;
    for (row = 0; row < ROWS; row++) {
        for (col = 0; col < COLS; col++)
            line[col] = grid[row][col];
        lstrcpy(line + COLS, "\n");
        fputs(line, f);
    }
    wsprintf(line, "strokes %ld\n", GetWindowLong(hWnd, GWL_STROKES));
    fputs(line, f);
    wsprintf(line, "double clicks %d\n", doubleClicks);
    fputs(line, f);
    wsprintf(line, "right clicks %d\n", rightClicks);
    fputs(line, f);
    wsprintf(line, "capture lost %d\n", captureLost);
    fputs(line, f);
    fclose(f);
}

LRESULT CALLBACK SketchWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;

    switch (message) {
    case WM_LBUTTONDOWN:
        SetCapture(hWnd);
        last = CellAt(lParam);
        Mark(hWnd, last, '#');
        SetWindowLong(hWnd, GWL_STROKES, GetWindowLong(hWnd, GWL_STROKES) + 1);
        return 0;
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) && GetCapture() == hWnd)
            DrawTo(hWnd, CellAt(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == hWnd) {
            DrawTo(hWnd, CellAt(lParam));
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        captureLost++;
        return 0;
    case WM_LBUTTONDBLCLK:
        Mark(hWnd, CellAt(lParam), 'o');
        doubleClicks++;
        return 0;
    case WM_RBUTTONDOWN:
        Mark(hWnd, CellAt(lParam), 'x');
        rightClicks++;
        return 0;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_CHAR:
        if (wParam == 'q' || wParam == 'Q')
            DestroyWindow(hWnd);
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
        WriteDrawing(hWnd);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

/* Shows in a control of the About box the line of the module definition that
   begins with the label, the label replaced by the prefix. The line is taken
   from the ABOUTTEXT resource, a copy of sketch.def, and shown as it stands. */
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
