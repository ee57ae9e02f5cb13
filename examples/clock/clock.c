/* clock.c -- the main module of Clock
 *
 * Clock is a small timer program grown from the generated skeleton. S starts
 * it: a window timer ticks once a second and moves the hand of a round face,
 * a timer procedure blinks the colon four times a second, and after three
 * seconds both are killed and the clock writes what it saw to clock.txt; it
 * stays until Escape or File > Exit ends it. At start it writes where its
 * client area lies, and how big a cell is, to clock-where.txt.
 */

#include <windows.h>
#include <stdio.h>
#include "clock.h"

#define ID_SECONDS 1
#define SECONDS 3

static HINSTANCE hInst;            /* this instance, for the About box */
static char szAppName[] = "Clock"; /* the window class and the title */
static int cxChar, cyChar;         /* a cell of the fixed font, in logical units */
static int ticks, blinks, colonShown = 1;
static DWORD started, tickTime[SECONDS];
static UINT_PTR blinkTimer;
static HWND hMainWnd;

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
    wc.lpfnWndProc = ClockWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "CLOCK");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = "CLOCKMENU";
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
    f = fopen("clock-where.txt", "wb");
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
    hWnd = CreateWindow(szAppName, "Clock", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    if (!hWnd)
        return FALSE;
    hMainWnd = hWnd;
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

/* Called through DispatchMessage: the timer has no window of its own. */
void CALLBACK BlinkProc(HWND hWnd, UINT message, UINT_PTR idTimer, DWORD dwTime)
{
    HWND hClock;

    (void)hWnd;
    (void)idTimer;
    (void)dwTime;
    if (message != WM_TIMER)
        return;
    blinks++;
    colonShown = !colonShown;
    hClock = FindWindow("Clock", "Clock");
    if (hClock == hMainWnd)
        InvalidateRect(hClock, NULL, FALSE);
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    RECT rc;
    char text[16];
    const char *state;
    int cx, cy, r;
    HBRUSH hFace;
    HPEN hRim;

    hdc = BeginPaint(hWnd, &ps);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    /* A round face of 17 by 9 cells, the seconds gone as a slice of it. */
    cx = 10 * cxChar;
    cy = 6 * cyChar;
    r = 8;
    hFace = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
    hRim = CreatePen(PS_SOLID, 1, RGB(0, 0, 128));
    SelectObject(hdc, hRim);
    SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    Ellipse(hdc, cx - r * cxChar, cy - 4 * cyChar, cx + (r + 1) * cxChar, cy + 5 * cyChar);
    if (ticks > 0) {
        /* The hand a third of the way round for each second, clockwise from twelve; the
           slice runs counter-clockwise from the hand back to twelve. */
        static const int handX[SECONDS + 1] = {0, 87, -87, 0};
        static const int handY[SECONDS + 1] = {-100, 50, 50, -100};
        SelectObject(hdc, hFace);
        Pie(hdc, cx - r * cxChar, cy - 4 * cyChar, cx + (r + 1) * cxChar, cy + 5 * cyChar,
            cx + handX[ticks] * r * cxChar / 100, cy + handY[ticks] * 4 * cyChar / 100, cx,
            cy - 4 * cyChar);
    }
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    DeleteObject(hFace);
    DeleteObject(hRim);

    wsprintf(text, "00%c00%c%02d", colonShown ? ':' : ' ', colonShown ? ':' : ' ', ticks);
    GetClientRect(hWnd, &rc);
    rc.left = 22 * cxChar;
    rc.top = 5 * cyChar;
    rc.bottom = rc.top + 3 * cyChar;
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, RGB(255, 255, 255));
    DrawText(hdc, text, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SetBkMode(hdc, TRANSPARENT);
    state = ticks == 0 ? "S starts the clock" : ticks < SECONDS ? "running" : "stopped: Esc ends";
    TextOut(hdc, 22 * cxChar, 9 * cyChar, state, lstrlen(state));
    EndPaint(hWnd, &ps);
}

static void Put(FILE *f, const char *text)
{
    fputs(text, f);
    fputs("\n", f);
}

static const char *YesNo(BOOL b)
{
    return b ? "yes" : "no";
}

/* What the timers did, in facts that hold on any machine: each tick about a second after the
   last, the procedure called several times meanwhile, the kills answered. */
static void WriteReport(BOOL killedSeconds, BOOL killedBlink, BOOL killedAgain,
                        BOOL deadWindowKill)
{
    FILE *f;
    char text[128];
    int i;
    long late;

    f = fopen("clock.txt", "wb");
    if (f == NULL)
        return;
    for (i = 0; i < SECONDS; i++) {
        late = (long)(tickTime[i] - started) - 1000L * (i + 1);
        wsprintf(text, "tick %d about %d s after the start: %s", i + 1, i + 1,
                 YesNo(late > -100 && late < 900));
        Put(f, text);
    }
    wsprintf(text, "blinks while it ran, at least 6: %s", YesNo(blinks >= 6));
    Put(f, text);
    wsprintf(text, "the thread timer had an id: %s", YesNo(blinkTimer != 0));
    Put(f, text);
    wsprintf(text, "killed: %d %d, again: %d", killedSeconds, killedBlink, killedAgain);
    Put(f, text);
    wsprintf(text, "a timer of a destroyed window killed: %d", deadWindowKill);
    Put(f, text);
    wsprintf(text, "GetCurrentTime is GetTickCount: %s",
             YesNo(GetTickCount() - GetCurrentTime() < 100));
    Put(f, text);
    fclose(f);
}

/* A window that goes away with its timer still set: the timer goes with it. */
static BOOL KillOnDestroyedWindow(void)
{
    HWND hGone;

    hGone = CreateWindow("Clock", "Gone", WS_POPUP, 0, 0, 1, 1, NULL, NULL, hInst, NULL);
    SetTimer(hGone, 7, 100, NULL);
    DestroyWindow(hGone);
    return KillTimer(hGone, 7);
}

LRESULT CALLBACK ClockWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    FARPROC lpProcAbout;
    BOOL killedSeconds, killedBlink, killedAgain;

    switch (message) {
    case WM_CHAR:
        if (wParam == 0x1B) {
            DestroyWindow(hWnd);
            return 0;
        }
        if ((wParam == 's' || wParam == 'S') && started == 0) {
            started = GetTickCount();
            SetTimer(hWnd, ID_SECONDS, 1000, NULL);
            blinkTimer = SetTimer(NULL, 0, 250, BlinkProc);
        }
        return 0;
    case WM_TIMER:
        if (wParam != ID_SECONDS || ticks >= SECONDS)
            return 0;
        tickTime[ticks++] = GetTickCount();
        InvalidateRect(hWnd, NULL, TRUE);
        if (ticks == SECONDS) {
            killedSeconds = KillTimer(hWnd, ID_SECONDS);
            killedBlink = KillTimer(NULL, blinkTimer);
            killedAgain = KillTimer(hWnd, ID_SECONDS);
            WriteReport(killedSeconds, killedBlink, killedAgain, KillOnDestroyedWindow());
        }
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
        if (hWnd == hMainWnd)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

/* Shows in a control of the About box the line of the module definition that
   begins with the label, the label replaced by the prefix. The line is taken
   from the ABOUTTEXT resource, a copy of clock.def, and shown as it stands. */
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
