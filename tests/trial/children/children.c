/* children.c -- the main module of Children
 *
 * Children makes a window with three child windows of a class of its own
 * (one hidden) and a button, and writes to children.txt what the window
 * calls tell of them: the children enumerated, their classes, which is a
 * child of which, which window stands at a point, and the order of the
 * children.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "children.h"

/* Builds a small window tree and logs what the enumeration, class, ordering and hit-testing calls
   report about it. WinMain registers both classes and creates hMain, then Trial fills hKids and
   makes the queries. Windows are written as numbers through Id, which compares handles with hMain
   and hKids, so those must be set before a query is logged. */
static FILE *notes;
static HWND hMain, hKids[4];

/* Gives -1 for no window, 0 for the main window, the control id 1 to 4 for a child and -2 for a
   window that is not ours. */
static int Id(HWND hWnd)
{
    int i;

    if (hWnd == NULL)
        return -1;
    if (hWnd == hMain)
        return 0;
    for (i = 0; i < 4; i++)
        if (hWnd == hKids[i])
            return GetDlgCtrlID(hWnd);
    return -2;
}

BOOL FAR PASCAL ChildrenEnumProc(HWND hWnd, LPARAM lParam)
{
    char name[32];

    GetClassName(hWnd, name, sizeof name);
    fprintf(notes, "  child %d of class %s\n", Id(hWnd), AnsiLower(name));
    /* With lParam 0 the enumeration stops once child 2 has been written; with 1 it runs to the
       end. */
    return lParam != 0 || Id(hWnd) != 2;
}

static int found;

BOOL FAR PASCAL ChildrenTopProc(HWND hWnd, LPARAM lParam)
{
    (void)lParam;
    if (hWnd == hMain)
        found++;
    return TRUE;
}

static void At(int x, int y)
{
    POINT pt;
    HWND hScreen;

    pt.x = x;
    pt.y = y;
    /* Takes client coordinates and considers immediate children only, hidden ones included, so
       "three" can be found here but "four" cannot. */
    fprintf(notes, "at %d,%d: child %d", x, y, Id(ChildWindowFromPoint(hMain, pt)));
    /* Converts pt in place, so it has to follow the client-coordinate query above. */
    ClientToScreen(hMain, &pt);
    hScreen = WindowFromPoint(pt);
    fprintf(notes, ", on the screen %d\n", Id(hScreen));
}

static void Trial(HINSTANCE hInstance)
{
    char name[32];
    WNDCLASS wc;
    HWND h;
    int i, n;

    hKids[0] = CreateWindow("ChildBox", "one", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 4, 3,
                            hMain, (HMENU)1, hInstance, NULL);
    hKids[1] = CreateWindow("ChildBox", "two", WS_CHILDWINDOW | WS_VISIBLE, 6, 0, 4, 3, hMain,
                            (HMENU)2, hInstance, NULL);
    hKids[2] = CreateWindow("ChildBox", "three", WS_CHILD, 12, 0, 4, 3, hMain, (HMENU)3,
                            hInstance, NULL);
    /* A child of "one" rather than of the main window, which makes it a grandchild for IsChild and
       the enumeration. Its position is relative to the client area of "one". */
    hKids[3] = CreateWindow("button", "four", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 1, 2,
                            1, hKids[0], (HMENU)4, hInstance, NULL);

    fprintf(notes, "enumerate all: %d\n", EnumChildWindows(hMain, ChildrenEnumProc, 1));
    fprintf(notes, "enumerate until two: %d\n", EnumChildWindows(hMain, ChildrenEnumProc, 0));
    EnumWindows(ChildrenTopProc, 0);
    fprintf(notes, "main among the top windows %d times\n", found);

    fprintf(notes, "IsChild main,one %d main,four %d one,four %d four,main %d main,main %d\n",
            IsChild(hMain, hKids[0]), IsChild(hMain, hKids[3]), IsChild(hKids[0], hKids[3]),
            IsChild(hKids[3], hMain), IsChild(hMain, hMain));
    n = GetClassName(hKids[0], name, sizeof name);
    fprintf(notes, "class of one %d \"%s\"\n", n, name);
    /* The filler shows up in the notes if the cut name is left without a terminator. Room for 5
       means four characters and a NUL, "Chil", and the NUL set at index 6 bounds the printing in
       either case. */
    memset(name, '#', sizeof name);
    n = GetClassName(hKids[0], name, 5);
    name[6] = '\0';
    fprintf(notes, "class cut %d \"%s\"\n", n, name);
    n = GetClassName(hKids[3], name, sizeof name);
    fprintf(notes, "class of four %d \"%s\"\n", n, AnsiLower(name));
    memset(&wc, 0, sizeof wc);
    /* Asked in lower case, because class names match without regard to case. */
    n = GetClassInfo(hInstance, "childbox", &wc) != 0;
    fprintf(notes, "class info %d, extra %d, own proc %d\n", n, wc.cbWndExtra,
            wc.lpfnWndProc == (WNDPROC)ChildrenWndProc);
    fprintf(notes, "class info of nothing %d\n",
            GetClassInfo(hInstance, "NoSuchClass", &wc) != 0);

    h = GetTopWindow(hMain);
    fprintf(notes, "order:");
    /* Walks siblings only, so "four" is not listed; the limit of 8 ends the walk even if the chain
       never reaches NULL. */
    for (i = 0; h != NULL && i < 8; i++, h = GetNextWindow(h, GW_HWNDNEXT))
        fprintf(notes, " %d", Id(h));
    fprintf(notes, "\nfirst child %d, last %d, parent of four %d\n",
            Id(GetWindow(hMain, GW_CHILD)), Id(GetWindow(GetTopWindow(hMain), GW_HWNDLAST)),
            Id(GetParent(hKids[3])));
    BringWindowToTop(hKids[2]);
    fprintf(notes, "three brought to the top: first %d\n", Id(GetTopWindow(hMain)));
    fprintf(notes, "desktop %s\n", GetDesktopWindow() != NULL ? "there" : "missing");

    /* The points at x 7 and 13 fall within "two" and the hidden "three", 5,1 lies in the gap
       between "one" and "two", and 30,5 is beyond them all. */
    At(0, 0);
    At(2, 2);
    At(7, 1);
    At(13, 1);
    At(5, 1);
    At(30, 5);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("children.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = ChildrenWndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Children";
        if (!RegisterClass(&wc))
            return 1;
        /* The same structure serves the second class, which keeps the window procedure and cursor.
           The 4 extra bytes are what GetClassInfo is later asked to report. */
        wc.lpszClassName = "ChildBox";
        wc.cbWndExtra = 4;
        wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
        if (!RegisterClass(&wc))
            return 1;
    }
    hMain = CreateWindow("Children", "Children", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                         hInstance, NULL);
    ShowWindow(hMain, nCmdShow);
    UpdateWindow(hMain);
    Trial(hInstance);
    DestroyWindow(hMain);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

LRESULT FAR PASCAL ChildrenWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* Both classes share this procedure, so without the hMain test the destruction of a child box
       would post a quit as well. */
    if (message == WM_DESTROY && hWnd == hMain) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
