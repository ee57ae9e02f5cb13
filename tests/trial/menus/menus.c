/* menus.c -- the main module of Menus
 *
 * Menus has a menu bar with a cascading popup and a help item on the right,
 * and list boxes of extended, multiple and single selection. It writes to
 * menus.txt what the menu calls answer of its items, what the list boxes
 * answer of their selections, each selection the keys make in the extended
 * list, and each command chosen. File, Exit ends it.
 */

#include <windows.h>
#include <windowsx.h>
#include <stdio.h>
#include <string.h>
#include "menus.h"

static FILE *notes;
static HWND hList, hMulti, hSingle, hNoSel;

static void Selection(HWND hBox, const char *what)
{
    int items[16];
    int i, n;

    n = (int)SendMessage(hBox, LB_GETSELCOUNT, 0, 0);
    fprintf(notes, "%s: count %d, items", what, n);
    n = (int)SendMessage(hBox, LB_GETSELITEMS, 16, (LPARAM)(int FAR *)items);
    for (i = 0; i < n; i++)
        fprintf(notes, " %d", items[i]);
    fprintf(notes, ", anchor %d, caret %d, current %d\n",
            (int)SendMessage(hBox, LB_GETANCHORINDEX, 0, 0),
            (int)SendMessage(hBox, LB_GETCARETINDEX, 0, 0),
            (int)SendMessage(hBox, LB_GETCURSEL, 0, 0));
}

static void State(HMENU hMenu, const char *what, UINT item, UINT flags)
{
    UINT state = GetMenuState(hMenu, item, flags);

    fprintf(notes, "%s: state %04x\n", what, state);
}

static void Fill(HWND hBox)
{
    static char *names[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"};
    int i;

    for (i = 0; i < 6; i++)
        SendMessage(hBox, LB_ADDSTRING, 0, (LPARAM)(LPSTR)names[i]);
}

static void Trial(HWND hWnd)
{
    HMENU hMenu, hFile, hRecent, hMore;
    char text[40];
    RECT rc;
    int n;

    hMenu = GetMenu(hWnd);
    hFile = GetSubMenu(hMenu, 0);
    hRecent = GetSubMenu(hFile, 1);
    fprintf(notes, "bar %d items, file %d, recent %d\n", GetMenuItemCount(hMenu),
            GetMenuItemCount(hFile), hRecent != NULL ? GetMenuItemCount(hRecent) : -1);
    State(hMenu, "help by command", IDM_HELP, MF_BYCOMMAND);
    State(hFile, "recent by position", 1, MF_BYPOSITION);
    fprintf(notes, "separator %d\n", (GetMenuState(hFile, 2, MF_BYPOSITION) & MF_SEPARATOR) != 0);
    State(hMenu, "first, in the cascade, by command", IDM_FIRST, MF_BYCOMMAND);
    fprintf(notes, "id of recent %d, of exit %d\n", (short)GetMenuItemID(hFile, 1),
            (short)GetMenuItemID(hFile, 3));
    n = GetMenuString(hFile, IDM_OPEN, text, sizeof text, MF_BYCOMMAND);
    fprintf(notes, "open reads %d \"%s\"\n", n, text);
    n = GetMenuString(hMenu, IDM_HELP, text, sizeof text, MF_BYCOMMAND);
    fprintf(notes, "help reads %d \"%s\"\n", n, text);
    fprintf(notes, "hilite %d", HiliteMenuItem(hWnd, hMenu, IDM_HELP, MF_BYCOMMAND | MF_HILITE));
    State(hMenu, ", help", IDM_HELP, MF_BYCOMMAND);
    fprintf(notes, "unhilite %d\n",
            HiliteMenuItem(hWnd, hMenu, IDM_HELP, MF_BYCOMMAND | MF_UNHILITE));
    fprintf(notes, "hilite nothing %d\n",
            HiliteMenuItem(hWnd, hMenu, 12345, MF_BYCOMMAND | MF_HILITE));
    hMore = CreatePopupMenu();
    AppendMenu(hMore, MF_STRING, IDM_MORE, "&Deeper");
    fprintf(notes, "append popup %d\n",
            AppendMenu(hRecent, MF_POPUP | MF_STRING, (UINT_PTR)hMore, "&More"));
    State(hRecent, "more", 2, MF_BYPOSITION);
    State(hMenu, "deeper by command", IDM_MORE, MF_BYCOMMAND);
    DrawMenuBar(hWnd);

    fprintf(notes, "single count %d, items %d\n",
            (int)SendMessage(hSingle, LB_GETSELCOUNT, 0, 0),
            (int)SendMessage(hSingle, LB_GETSELITEMS, 4, (LPARAM)(int FAR *)&n));
    fprintf(notes, "nosel setcursel %d\n", (int)SendMessage(hNoSel, LB_SETCURSEL, 2, 0));
    n = (int)SendMessage(hList, LB_GETITEMRECT, 1, (LPARAM)(LPRECT)&rc);
    fprintf(notes, "item rect %d, sound %d\n", n, rc.bottom > rc.top && rc.right > rc.left);
    fprintf(notes, "item rect past the end %d\n",
            (int)SendMessage(hList, LB_GETITEMRECT, 40, (LPARAM)(LPRECT)&rc));

    Selection(hMulti, "multi, none");
    fprintf(notes, "setsel 1 %d, 4 %d\n", (int)SendMessage(hMulti, LB_SETSEL, TRUE, 1),
            (int)SendMessage(hMulti, LB_SETSEL, TRUE, 4));
    Selection(hMulti, "multi, two");
    fprintf(notes, "getsel 1 %d, 2 %d, 9 %d\n", (int)SendMessage(hMulti, LB_GETSEL, 1, 0),
            (int)SendMessage(hMulti, LB_GETSEL, 2, 0), (int)SendMessage(hMulti, LB_GETSEL, 9, 0));
    fprintf(notes, "range %d\n", (int)SendMessage(hMulti, LB_SELITEMRANGE, TRUE, MAKELONG(2, 3)));
    Selection(hMulti, "multi, range");
    fprintf(notes, "setcaret %d\n", (int)SendMessage(hMulti, LB_SETCARETINDEX, 5, 0));
    fprintf(notes, "unrange %d\n",
            (int)SendMessage(hMulti, LB_SELITEMRANGE, FALSE, MAKELONG(1, 2)));
    Selection(hMulti, "multi, less");
    fprintf(notes, "clear %d\n", (int)SendMessage(hMulti, LB_SETSEL, FALSE, -1));
    Selection(hMulti, "multi, cleared");
    fprintf(notes, "all %d\n", (int)SendMessage(hMulti, LB_SETSEL, TRUE, -1));
    Selection(hMulti, "multi, all");
    Selection(hList, "extended, at the start");
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hWnd;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("menus.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = MenusWndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "Menus";
        wc.lpszClassName = "Menus";
        if (!RegisterClass(&wc))
            return 1;
    }
    hWnd = CreateWindow("Menus", "Menus", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL,
                        hInstance, NULL);
    hList = CreateWindow("listbox", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY |
                         LBS_EXTENDEDSEL, 1, 1, 12, 8, hWnd, (HMENU)IDC_LIST, hInstance, NULL);
    hMulti = CreateWindow("listbox", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_MULTIPLESEL,
                          14, 1, 12, 8, hWnd, (HMENU)IDC_MULTI, hInstance, NULL);
    hSingle = CreateWindow("listbox", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER, 28, 1, 12, 8, hWnd,
                           (HMENU)IDC_SINGLE, hInstance, NULL);
    hNoSel = CreateWindow("listbox", NULL, WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOSEL, 42, 1,
                          12, 8, hWnd, (HMENU)IDC_NOSEL, hInstance, NULL);
    Fill(hList);
    Fill(hMulti);
    Fill(hSingle);
    Fill(hNoSel);
    Trial(hWnd);
    ShowWindow(hWnd, nCmdShow);
    UpdateWindow(hWnd);
    SetFocus(hList);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

LRESULT FAR PASCAL MenusWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        SetFocus(hList);
        return 0;
    case WM_COMMAND:
        if (GET_WM_COMMAND_ID(wParam, lParam) == IDC_LIST) {
            if (GET_WM_COMMAND_CMD(wParam, lParam) == LBN_SELCHANGE)
                Selection(hList, "extended, by keys");
            return 0;
        }
        if (GET_WM_COMMAND_ID(wParam, lParam) >= IDC_LIST)
            return 0;
        fprintf(notes, "command %u\n", (unsigned)GET_WM_COMMAND_ID(wParam, lParam));
        if (GET_WM_COMMAND_ID(wParam, lParam) == IDM_EXIT)
            DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
