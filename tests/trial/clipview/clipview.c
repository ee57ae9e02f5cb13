/* clipview.c -- the main module of Clipview
 *
 * Clipview puts text and a format of its own on the clipboard, lists the
 * formats there with their names, and joins the viewer chain with a second
 * window after it, writing to clipview.txt each WM_DRAWCLIPBOARD and
 * WM_CHANGECBCHAIN its windows see and what the clipboard calls answered.
 */

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include "clipview.h"

/* Tries out registered formats, clipboard ownership and the viewer chain, with two windows of one
   class. Trial makes the calls, while ClipviewWndProc writes the chain messages into the same
   notes as they arrive, so the two kinds of line interleave. The windows share their chain links
   with Trial: it fills them from SetClipboardViewer, and the window procedure forwards through
   them and mends them. Both windows must exist before Trial starts. */
static FILE *notes;
static HWND hFirst, hSecond;
/* The viewer after each window in the chain; NULL before it joins or when nothing follows it. */
static HWND hNextFirst, hNextSecond;

static const char *Who(HWND hWnd)
{
    if (hWnd == NULL)
        return "none";
    if (hWnd == hFirst)
        return "first";
    if (hWnd == hSecond)
        return "second";
    return "another";
}

static void Formats(const char *when)
{
    char name[64];
    UINT format;

    int count = 0;

    fprintf(notes, "%s:", when);
    if (!OpenClipboard(hFirst)) {
        fprintf(notes, " (not opened)\n");
        return;
    }
    /* Starting from 0 gives the first format, and each format then leads to the next until 0 comes
       back. The clipboard has to stay open throughout. */
    for (format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
        /* Counted ahead of the skip below, since CountClipboardFormats includes the skipped
           formats too. */
        count++;
        /* The successor's own formats, made from the text as it is read. */
        if (format == 13 || format == 16)
            continue;
        /* Registered formats start at 0xC000 and have names; a predefined one such as CF_TEXT is
           written as its number, 1. */
        if (format >= 0xC000 && GetClipboardFormatName(format, name, sizeof name) > 0)
            fprintf(notes, " \"%s\"", name);
        else
            fprintf(notes, " %u", format);
    }
    CloseClipboard();
    fprintf(notes, "; counted as listed %d\n", CountClipboardFormats() == count);
}

/* The block is moveable, as the clipboard requires, with one byte more for the NUL.
   SetClipboardData hands it over to the system, so it is not freed here. */
static HANDLE Text(const char *text)
{
    HANDLE h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, strlen(text) + 1);
    LPSTR p = GlobalLock(h);

    lstrcpy(p, text);
    GlobalUnlock(h);
    return h;
}

static void Trial(void)
{
    char name[64];
    UINT mine, again, other;
    HANDLE h;
    LPSTR p;
    int n;

    mine = RegisterClipboardFormat("Clipview Notes");
    again = RegisterClipboardFormat("CLIPVIEW NOTES");
    other = RegisterClipboardFormat("Clipview Other");
    fprintf(notes, "registered: private %d, same in any case %d, other differs %d\n",
            mine >= 0xC000, mine == again, other != mine);
    n = GetClipboardFormatName(mine, name, sizeof name);
    fprintf(notes, "name %d \"%s\"\n", n, name);
    memset(name, '#', sizeof name);
    /* Room for 5 gives "Clip" and a NUL; a missing terminator would let the # filler show. */
    GetClipboardFormatName(mine, name, 5);
    name[6] = '\0';
    fprintf(notes, "name cut \"%s\"\n", name);
    fprintf(notes, "name of CF_TEXT %d, of nothing %d\n",
            GetClipboardFormatName(CF_TEXT, name, sizeof name),
            GetClipboardFormatName(0xBFFF, name, sizeof name));

    /* A WM_DRAWCLIPBOARD that arrives during this call finds hNextFirst still NULL and is not
       passed on. */
    hNextFirst = SetClipboardViewer(hFirst);
    fprintf(notes, "first joins the chain after %s\n", Who(hNextFirst));
    /* The newest viewer heads the chain, so the order becomes second, first, then whatever was
       there before. */
    hNextSecond = SetClipboardViewer(hSecond);
    fprintf(notes, "second joins after %s; viewer %s\n", Who(hNextSecond),
            Who(GetClipboardViewer()));

    fprintf(notes, "open %d\n", OpenClipboard(hFirst));
    fprintf(notes, "open again %d\n", OpenClipboard(hSecond));
    /* Emptying makes the window that opened the clipboard its owner. The result is kept in n so
       that the owner is asked for afterwards; C does not fix the order in which arguments are
       evaluated. */
    n = EmptyClipboard();
    fprintf(notes, "empty %d, owner %s\n", n, Who(GetClipboardOwner()));
    SetClipboardData(CF_TEXT, Text("Hello"));
    SetClipboardData(mine, Text("mine"));
    fprintf(notes, "available text %d, mine %d, bitmap %d\n", IsClipboardFormatAvailable(CF_TEXT),
            IsClipboardFormatAvailable(mine), IsClipboardFormatAvailable(CF_BITMAP));
    fprintf(notes, "close %d\n", CloseClipboard());
    fprintf(notes, "close again %d\n", CloseClipboard());
    Formats("after text and mine");

    OpenClipboard(hSecond);
    /* The handle stays the clipboard's property: it is locked, read and unlocked, but not freed. */
    h = GetClipboardData(mine);
    p = h != NULL ? GlobalLock(h) : NULL;
    fprintf(notes, "mine reads \"%s\"\n", p != NULL ? p : "(nothing)");
    if (h != NULL)
        GlobalUnlock(h);
    fprintf(notes, "other reads %s\n", GetClipboardData(other) == NULL ? "nothing" : "something");
    CloseClipboard();

    fprintf(notes, "second leaves %d\n", ChangeClipboardChain(hSecond, hNextSecond));
    OpenClipboard(hFirst);
    EmptyClipboard();
    CloseClipboard();
    Formats("emptied");
    /* Kept apart from the fprintf for the same reason, so that the viewer is asked for only after
       the window has left. */
    n = ChangeClipboardChain(hFirst, hNextFirst);
    fprintf(notes, "first leaves %d; viewer %s\n", n, Who(GetClipboardViewer()));
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    MSG msg;

    (void)lpCmdLine;
    notes = fopen("clipview.txt", "w");
    if (notes == NULL)
        return 1;
    if (!hPrevInstance) {
        memset(&wc, 0, sizeof wc);
        wc.lpfnWndProc = ClipviewWndProc;
        wc.hInstance = hInstance;
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszClassName = "Clipview";
        if (!RegisterClass(&wc))
            return 1;
    }
    hFirst = CreateWindow("Clipview", "Clipview", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                          hInstance, NULL);
    hSecond = CreateWindow("Clipview", "Second", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL,
                           hInstance, NULL);
    ShowWindow(hFirst, nCmdShow);
    UpdateWindow(hFirst);
    Trial();
    /* The second window goes first, because destroying the first one posts the quit message. */
    DestroyWindow(hSecond);
    DestroyWindow(hFirst);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    fclose(notes);
    return msg.wParam;
}

LRESULT FAR PASCAL ClipviewWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND *next = hWnd == hFirst ? &hNextFirst : &hNextSecond;

    switch (message) {
    case WM_DRAWCLIPBOARD:
        /* Before the program empties it, the clipboard is another's, or nobody's. */
        fprintf(notes, "  %s: WM_DRAWCLIPBOARD, owner %s\n", Who(hWnd),
                GetClipboardOwner() == hFirst ? "first" : "not ours");
        /* Each viewer must pass the message along, or those further down the chain would not hear
           of the change. */
        if (*next != NULL)
            SendMessage(*next, message, wParam, lParam);
        return 0;
    case WM_CHANGECBCHAIN:
        fprintf(notes, "  %s: WM_CHANGECBCHAIN %s goes, %s follows\n", Who(hWnd),
                Who((HWND)(UINT_PTR)wParam), Who(CHAIN_NEXT(lParam)));
        /* When the window leaving is our successor, the link skips over it: if first leaves while
           second points to it, second now points to what followed first. Otherwise the message
           travels on to the viewer that holds the link. */
        if ((HWND)(UINT_PTR)wParam == *next)
            *next = CHAIN_NEXT(lParam);
        else if (*next != NULL)
            SendMessage(*next, message, wParam, lParam);
        return 0;
    case WM_DESTROY:
        if (hWnd == hFirst)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}
