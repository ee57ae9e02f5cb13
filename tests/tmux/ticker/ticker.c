/* ticker.c -- the main module of Ticker
 *
 * Ticker is a first-week clock: a timer ticks once a second, and each tick is
 * counted, shown in the window and written to ticks.txt, so that whoever
 * watches can tell the clock goes on whatever the user is doing: a popup menu
 * open (P), the window moved or sized, a menu of the bar open, a dialog box
 * (D) with its combo box's list dropped, a message box (M). Started with
 * "slow", it ticks ten times a second instead and each tick takes longer
 * than that, so the timer is always due.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "ticker.h"

#define ID_TICK 1

static HINSTANCE hInst;
static int ticks;
static BOOL slow;

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;

    hInst = hInstance;
    slow = lpCmdLine != NULL && strcmp(lpCmdLine, "slow") == 0;
    if (!hPrevInstance) {
        wc.style = 0;
        wc.lpfnWndProc = TickerWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "TICKERMENU";
        wc.lpszClassName = "Ticker";
        if (!RegisterClass(&wc))
            return FALSE;
    }
    hWnd = CreateWindow("Ticker", "Ticker", WS_OVERLAPPEDWINDOW, 2, 1, 50, 14, NULL, NULL,
                        hInstance, NULL);
    if (!hWnd)
        return FALSE;
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    SetTimer(hWnd, ID_TICK, slow ? 100 : 1000, NULL);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}

static void WriteTicks(void)
{
    FILE *f;

    f = fopen("ticks.txt", "w");
    if (f == NULL)
        return;
    fprintf(f, "%d\n", ticks);
    fclose(f);
}

/* Works for 150 ms without asking the system anything. */
static void SpendAWhile(void)
{
    DWORD start = GetTickCount();

    while (GetTickCount() - start < 150)
        ;
}

static void Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc;
    char text[32];
    int length;

    hdc = BeginPaint(hWnd, &ps);
    length = wsprintf(text, "ticks %d", ticks);
    TextOut(hdc, 0, 0, text, length);
    EndPaint(hWnd, &ps);
}

static void Popup(HWND hWnd)
{
    HMENU hPopup;
    POINT at;

    hPopup = CreatePopupMenu();
    AppendMenu(hPopup, MF_STRING, IDM_ONE, "&Tracked item");
    at.x = 0;
    at.y = 0;
    ClientToScreen(hWnd, &at);
    TrackPopupMenu(hPopup, 0, at.x + 4, at.y + 2, 0, hWnd, NULL);
    DestroyMenu(hPopup);
}

static void Command(HWND hWnd, WPARAM id)
{
    switch (id) {
    case IDM_POPUP:
        Popup(hWnd);
        break;
    case IDM_DIALOG:
        DialogBox(hInst, "TickBox", hWnd, TickBox);
        break;
    case IDM_MESSAGE:
        MessageBox(hWnd, "Ticking on", "Ticker", MB_OK);
        break;
    case IDM_EXIT:
        DestroyWindow(hWnd);
        break;
    }
}

LRESULT CALLBACK TickerWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        ticks++;
        if (slow)
            SpendAWhile();
        WriteTicks();
        InvalidateRect(hWnd, NULL, TRUE);
        return 0;
    case WM_PAINT:
        Paint(hWnd);
        return 0;
    case WM_CHAR:
        if (wParam == 'p')
            Command(hWnd, IDM_POPUP);
        else if (wParam == 'd')
            Command(hWnd, IDM_DIALOG);
        else if (wParam == 'm')
            Command(hWnd, IDM_MESSAGE);
        return 0;
    case WM_COMMAND:
        Command(hWnd, wParam);
        return 0;
    case WM_DESTROY:
        KillTimer(hWnd, ID_TICK);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

INT_PTR CALLBACK TickBox(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const char *names[] = {"first", "second", "third", "fourth"};
    int i;

    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        for (i = 0; i < 4; i++)
            SendDlgItemMessage(hDlg, IDC_CHOICE, CB_ADDSTRING, 0, (LPARAM)names[i]);
        SendDlgItemMessage(hDlg, IDC_CHOICE, CB_SETCURSEL, 0, 0);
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
