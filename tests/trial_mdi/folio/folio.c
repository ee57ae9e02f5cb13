/* folio.c -- Folio: a frame of many documents, written the way a program
 * of the 3.0 API is, and built unchanged for its successor. Each command and
 * what the documents heard is written to folio.txt as it ends; where the
 * client area lies and how big a cell is go to folio-where.txt at start.
 */

#include <windows.h>
#include <stdio.h>
#include "folio.h"

/* Runs a frame whose commands become messages to an MDI client window, and records in szLog what
   follows. SendMessage returns only when the work is done, so the indented lines the documents log
   while a command runs come before the summary LogState adds after it. WinMain loads the menus
   before it creates the frame, because the frame's WM_CREATE hands one of them to the client. A
   document gaining activation installs the document menu, and the last one losing it puts the
   first menu back. Closing the frame closes the documents first, and its destruction saves the
   log. */
static char szFrameClass[] = "FolioFrame";
static char szDocClass[] = "FolioDoc";
static HINSTANCE hInst;
static HMENU hMenuInit, hMenuDoc;
static HMENU hMenuInitWindow, hMenuDocWindow;
static HWND hwndFrame, hwndClient;
/* Counts documents ever made, not those open, so a number is not used again after a close. */
static int nDocs;
static char szLog[12000];

/* Text that does not fit is dropped whole. The strict comparison keeps a byte for the terminator:
   11990 characters plus 9 make 11999 and fit, plus 10 do not. */
static void Log(LPSTR text)
{
    if (lstrlen(szLog) + lstrlen(text) < (int)sizeof szLog)
        lstrcat(szLog, text);
}

static HWND ActiveDoc(void)
{
#ifdef _WIN32
    return (HWND)SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0L);
#else
    /* The 16-bit reply carries the maximized flag in its high word, so only the low word is the
       handle. */
    return (HWND)LOWORD(SendMessage(hwndClient, WM_MDIGETACTIVE, 0, 0L));
#endif
}

/* Win32 passes the two handles in separate parameters, the 16-bit API packs both into lParam. The
   message does not repaint the menu bar, hence DrawMenuBar. */
static void SetFrameMenu(HMENU hMenu, HMENU hWindow)
{
#ifdef _WIN32
    SendMessage(hwndClient, WM_MDISETMENU, (WPARAM)hMenu, (LPARAM)hWindow);
#else
    SendMessage(hwndClient, WM_MDISETMENU, 0, MAKELONG(hMenu, hWindow));
#endif
    DrawMenuBar(hwndFrame);
}

/* An empty title also reads as "none", since GetWindowText then returns 0. The buffer needs at
   least five bytes. */
static void TitleOf(HWND hwnd, LPSTR buf, int size)
{
    if (hwnd == NULL || !GetWindowText(hwnd, buf, size))
        lstrcpy(buf, "none");
}

/* The Window menu's items as they read, checked ones marked. */
static void LogWindowMenu(void)
{
    char text[64], line[96];
    int i, n = GetMenuItemCount(hMenuDocWindow);
    UINT state;

    Log("  window menu:");
    for (i = 0; i < n; i++) {
        state = GetMenuState(hMenuDocWindow, i, MF_BYPOSITION);
        if (state & MF_SEPARATOR) {
            Log(" |");
            continue;
        }
        GetMenuString(hMenuDocWindow, i, text, sizeof text, MF_BYPOSITION);
        /* The casts matter: wsprintf takes variable arguments, so a near pointer would not be
           widened to the far one that %s reads. */
        wsprintf(line, " \"%s\"%s", (LPSTR)text, (LPSTR)((state & MF_CHECKED) ? "+" : ""));
        Log(line);
    }
    Log("\n");
}

/* The documents, the active one first, then how they lie in the client. */
static void LogState(LPSTR what)
{
    char title[64], line[200];
    HWND a, b, active = ActiveDoc();
    RECT ra, rb, rc, common;
    POINT pt;
    int docs = 0, icons = 0, zoomed = 0, overlaps = 0, outside = 0, hidden = 0;

    GetWindowRect(hwndClient, &rc);
    /* Siblings come topmost first, so each b of the inner loop lies below a, and each pair is
       compared once. */
    for (a = GetWindow(hwndClient, GW_CHILD); a; a = GetWindow(a, GW_HWNDNEXT)) {
        if (GetWindow(a, GW_OWNER) || !IsWindowVisible(a))
            continue;                 /* an icon's title */
        docs++;
        if (IsIconic(a)) {
            icons++;
            continue;
        }
        if (IsZoomed(a))
            zoomed++;
        GetWindowRect(a, &ra);
        /* A document flush with the client's edge still counts as inside. */
        if (ra.left < rc.left || ra.top < rc.top || ra.right > rc.right || ra.bottom > rc.bottom)
            outside++;
        for (b = GetWindow(a, GW_HWNDNEXT); b; b = GetWindow(b, GW_HWNDNEXT)) {
            if (GetWindow(b, GW_OWNER) || IsIconic(b) || !IsWindowVisible(b))
                continue;
            GetWindowRect(b, &rb);
            /* Rectangles that only share an edge do not intersect: one ending at x = 200 and one
               starting there are apart, as tiled documents are. */
            if (IntersectRect(&common, &ra, &rb))
                overlaps++;
            /* the caption's end by the corner, under a document above it */
            pt.x = rb.left + GetSystemMetrics(SM_CXFRAME);
            pt.y = rb.top;
            /* With a frame 4 wide, a at (100,100)-(300,250) and b starting at (120,120), the point
               is (124,120), inside a, so b's caption counts as covered. */
            if (PtInRect(&ra, pt))
                hidden++;
        }
    }
    TitleOf(active, title, sizeof title);
    wsprintf(line, "%s: active %s, %d documents, %d icons, %d maximized", what, (LPSTR)title,
             docs, icons, zoomed);
    Log(line);
    /* Overlap means something only with two documents that are not icons: 3 documents with 2 icons
       say nothing here. */
    if (docs - icons > 1) {
        Log(overlaps ? ", overlapping" : ", apart");
        Log(hidden ? ", captions covered" : ", captions all visible");
    }
    Log(outside ? ", some outside\n" : ", all inside\n");
    /* Reuses the buffer of the active document's title, which is already formatted into the line
       above. */
    GetWindowText(hwndFrame, title, sizeof title);
    wsprintf(line, "  frame \"%s\", %s menu\n", (LPSTR)title,
             (LPSTR)(GetMenu(hwndFrame) == hMenuDoc ? "document" : "first"));
    Log(line);
}

static void SaveText(LPSTR name, LPSTR text)
{
    /* Binary mode keeps each newline a single LF instead of CR LF. A file that cannot be opened is
       passed over silently. */
    FILE *f = fopen(name, "wb");

    if (f != NULL) {
        fputs(text, f);
        fclose(f);
    }
}

/* Writes the screen position of the frame's client origin, then the width and line height of the
   fixed system font. WinMain calls it once the frame is shown. */
static void WriteWhere(void)
{
    POINT pt;
    HDC hdc;
    TEXTMETRIC tm;
    char line[64];

    hdc = GetDC(hwndFrame);
    SelectObject(hdc, GetStockObject(SYSTEM_FIXED_FONT));
    GetTextMetrics(hdc, &tm);
    ReleaseDC(hwndFrame, hdc);
    pt.x = pt.y = 0;
    ClientToScreen(hwndFrame, &pt);
    wsprintf(line, "%d %d %d %d\n", pt.x, pt.y, tm.tmAveCharWidth,
             tm.tmHeight + tm.tmExternalLeading);
    SaveText("folio-where.txt", line);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    MSG msg;
    HACCEL hAccel;

    hInst = hInstance;
    /* 16-bit instances share window classes, so only the first registers them. Under Win32
       hPrevInstance is always NULL and each process registers its own. */
    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = FrameWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = szFrameClass;
        RegisterClass(&wc);

        wc.lpfnWndProc = DocWndProc;
        /* Four bytes: the document's number in the word at 0 and its last logged shape in the word
           at 2. The fields not set again keep the frame's values. */
        wc.cbWndExtra = DOC_EXTRA * 2;
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = szDocClass;
        RegisterClass(&wc);
    }
    hMenuInit = LoadMenu(hInst, "FolioInit");
    hMenuDoc = LoadMenu(hInst, "FolioDoc");
    hMenuInitWindow = GetSubMenu(hMenuInit, INIT_MENU_POS);
    hMenuDocWindow = GetSubMenu(hMenuDoc, DOC_MENU_POS);
    hAccel = LoadAccelerators(hInst, "FolioKeys");

    hwndFrame = CreateWindow(szFrameClass, "Folio", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL,
                             hMenuInit, hInstance, NULL);
    /* The client was created during the frame's WM_CREATE, inside CreateWindow, and is its only
       child. Until this line hwndClient is NULL. */
    hwndClient = GetWindow(hwndFrame, GW_CHILD);
    ShowWindow(hwndFrame, nCmdShow);
    UpdateWindow(hwndFrame);
    WriteWhere();
    (void)lpszCmdLine;

    /* The MDI keys, such as Ctrl+F4, are tried before the program's own. A message that either
       call takes must not be dispatched as well. */
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!TranslateMDISysAccel(hwndClient, &msg) &&
            !TranslateAccelerator(hwndFrame, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    /* Windows destroys the menu attached to the frame along with it. With no document left that is
       the first menu, so this one has to be freed by hand. */
    DestroyMenu(hMenuDoc);
    return (int)msg.wParam;
}

static void NewDoc(void)
{
    MDICREATESTRUCT mdicreate;
    char title[32];

    wsprintf(title, "Doc %d", ++nDocs);
    mdicreate.szClass = szDocClass;
    mdicreate.szTitle = title;
    mdicreate.hOwner = hInst;
    mdicreate.x = CW_USEDEFAULT;
    mdicreate.y = CW_USEDEFAULT;
    mdicreate.cx = CW_USEDEFAULT;
    mdicreate.cy = CW_USEDEFAULT;
    mdicreate.style = 0;
    /* The number reaches DocWndProc through the creation parameters. The structure and title may
       be locals because SendMessage returns only after the window is made. */
    mdicreate.lParam = nDocs;
    SendMessage(hwndClient, WM_MDICREATE, 0, (LPARAM)(LPMDICREATESTRUCT)&mdicreate);
}

/* Returns 1 on every path, so a document that refuses to close does not stop the others from being
   asked. Owned windows, the icons' titles, are skipped. */
BOOL FAR PASCAL CloseEnumProc(HWND hwnd, LPARAM lParam)
{
    (void)lParam;
    if (GetWindow(hwnd, GW_OWNER))
        return 1;
    /* Restoring an icon or a maximized document sends it WM_SIZE, so a "restored" line is logged
       before it is asked to end. */
    SendMessage(GetParent(hwnd), WM_MDIRESTORE, (WPARAM)hwnd, 0L);
    if (!SendMessage(hwnd, WM_QUERYENDSESSION, 0, 0L))
        return 1;
    SendMessage(GetParent(hwnd), WM_MDIDESTROY, (WPARAM)hwnd, 0L);
    return 1;
}

LRESULT FAR PASCAL FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CLIENTCREATESTRUCT clientcreate;
    FARPROC lpfnEnum;
    HWND hwndChild;

    switch (message) {
    case WM_CREATE:
        clientcreate.hWindowMenu = hMenuInitWindow;
        clientcreate.idFirstChild = IDM_FIRSTCHILD;
        /* The zero size is temporary: DefFrameProc fits the client to the frame when WM_SIZE
           reaches it. */
        CreateWindow("MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                     hwnd, (HMENU)1, hInst, (LPSTR)&clientcreate);
        return 0;

    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_NEW:
            NewDoc();
            LogState("new");
            LogWindowMenu();
            return 0;
        case IDM_CLOSE:
            hwndChild = ActiveDoc();
            if (hwndChild && SendMessage(hwndChild, WM_QUERYENDSESSION, 0, 0L))
                SendMessage(hwndClient, WM_MDIDESTROY, (WPARAM)hwndChild, 0L);
            LogState("close");
            return 0;
        case IDM_EXIT:
            SendMessage(hwnd, WM_CLOSE, 0, 0L);
            return 0;
        case IDM_TILE:
            SendMessage(hwndClient, WM_MDITILE, 0, 0L);
            LogState("tile");
            return 0;
        case IDM_CASCADE:
            SendMessage(hwndClient, WM_MDICASCADE, 0, 0L);
            LogState("cascade");
            return 0;
        case IDM_ARRANGE:
            SendMessage(hwndClient, WM_MDIICONARRANGE, 0, 0L);
            LogState("arrange");
            return 0;
        case IDM_CLOSEALL:
            /* In 16-bit Windows the callback needs this thunk to find the program's data segment,
               and it must last until the enumeration ends. */
            lpfnEnum = MakeProcInstance((FARPROC)CloseEnumProc, hInst);
            EnumChildWindows(hwndClient, (WNDENUMPROC)lpfnEnum, 0L);
            FreeProcInstance(lpfnEnum);
            LogState("close all");
            return 0;
        case IDM_NEXT:
            SendMessage(hwndClient, WM_MDINEXT, 0, 0L);
            LogState("next");
            return 0;
        case IDM_MAXIMIZE:
            if ((hwndChild = ActiveDoc()) != NULL)
                SendMessage(hwndClient, WM_MDIMAXIMIZE, (WPARAM)hwndChild, 0L);
            LogState("maximize");
            return 0;
        case IDM_RESTORE:
            if ((hwndChild = ActiveDoc()) != NULL)
                SendMessage(hwndClient, WM_MDIRESTORE, (WPARAM)hwndChild, 0L);
            LogState("restore");
            return 0;
        default:
            /* the document's own commands, or one picked from the list */
            hwndChild = ActiveDoc();
            if (IsWindow(hwndChild))
                SendMessage(hwndChild, WM_COMMAND, wParam, lParam);
            if (LOWORD(wParam) >= IDM_FIRSTCHILD) {
                /* DefFrameProc activates the chosen document, so it is called here rather than
                   after the switch, to let LogState see the new active one. */
                DefFrameProc(hwnd, hwndClient, message, wParam, lParam);
                LogState("window list");
                return 0;
            }
            break;
        }
        break;

    case WM_QUERYENDSESSION:
    case WM_CLOSE:
        SendMessage(hwnd, WM_COMMAND, IDM_CLOSEALL, 0L);
        /* A document still there has refused, and 0 then turns down both the close and the end of
           the session. Otherwise the default handling goes ahead. */
        if (GetWindow(hwndClient, GW_CHILD) != NULL)
            return 0;
        break;

    case WM_DESTROY:
        /* A parent gets WM_DESTROY before its children are destroyed, so the client can still be
           queried. */
        LogState("exit");
        SaveText("folio.txt", szLog);
        PostQuitMessage(0);
        return 0;
    }
    return DefFrameProc(hwnd, hwndClient, message, wParam, lParam);
}

/* Reads the number from the window's extra bytes, so the handle must be a document's. The longest
   result, "Doc 65535", fits the callers' 16 bytes. */
static void DocName(HWND hwnd, LPSTR buf)
{
    if (hwnd == NULL)
        lstrcpy(buf, "none");
    else
        wsprintf(buf, "Doc %d", GetWindowWord(hwnd, DOC_NUMBER));
}

LRESULT FAR PASCAL DocWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    char line[96], a[16], b[16];
    HWND hwndOn, hwndOff;
    LPMDICREATESTRUCT lpmdi;
    WORD shape;

    switch (message) {
    case WM_CREATE:
        /* Two steps: lpCreateParams of an MDI child points to the MDICREATESTRUCT, whose lParam
           holds the number NewDoc gave. */
        lpmdi = (LPMDICREATESTRUCT)((LPCREATESTRUCT)lParam)->lpCreateParams;
        SetWindowWord(hwnd, DOC_NUMBER, (WORD)lpmdi->lParam);
        SetWindowWord(hwnd, DOC_EXTRA, SIZE_RESTORED);
        return 0;

    case WM_MDIACTIVATE:
#ifdef _WIN32
        hwndOn = (HWND)lParam;
        hwndOff = (HWND)wParam;
#else
        hwndOn = (HWND)LOWORD(lParam);
        hwndOff = (HWND)HIWORD(lParam);
#endif
        DocName(hwndOn, a);
        DocName(hwndOff, b);
        wsprintf(line, "  %s hears: %s on, %s off\n", (LPSTR)(hwndOn == hwnd ? "new" : "old"),
                 (LPSTR)a, (LPSTR)b);
        Log(line);
        /* Only the document coming on sets the document menu. The one going off acts only when
           none follows it, so switching between documents does not flash the first menu. */
        if (hwndOn == hwnd)
            SetFrameMenu(hMenuDoc, hMenuDocWindow);
        else if (hwndOn == NULL)
            SetFrameMenu(hMenuInit, hMenuInitWindow);
        return 0;

    case WM_SIZE:
        shape = (WORD)wParam;
        if (shape == SIZE_RESTORED || shape == SIZE_MINIMIZED || shape == SIZE_MAXIMIZED) {
            /* Sizing within the same shape, as tiling does to normal windows, logs nothing. */
            if (GetWindowWord(hwnd, DOC_EXTRA) != shape) {
                DocName(hwnd, a);
                wsprintf(line, "  %s %s\n", (LPSTR)a,
                         (LPSTR)(shape == SIZE_MAXIMIZED   ? "maximized"
                                 : shape == SIZE_MINIMIZED ? "minimized"
                                                           : "restored"));
                Log(line);
                SetWindowWord(hwnd, DOC_EXTRA, shape);
            }
        }
        /* DefMDIChildProc must still see WM_SIZE to keep the MDI state right, so this does not
           return. */
        break;

    case WM_QUERYENDSESSION:
    case WM_CLOSE:
        DocName(hwnd, a);
        wsprintf(line, "  %s asked (%s)\n", (LPSTR)a,
                 (LPSTR)(message == WM_CLOSE ? "close" : "end"));
        Log(line);
        /* The default handling answers: it agrees to the end of the session, and on WM_CLOSE has
           the document destroyed. */
        break;

    case WM_DESTROY:
        DocName(hwnd, a);
        wsprintf(line, "  %s gone\n", (LPSTR)a);
        Log(line);
        return 0;
    }
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}
