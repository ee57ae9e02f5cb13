/* The multiple-document interface taken through a frame, its MDI client and documents, written as
   lines of facts that hold whatever the size of a unit: cells here, pixels under the real API. C,
   so that the same code runs in the window system's tests and in a small Windows program under
   Wine (mdi_probe.c), which both compare with kMdiFacts. Where 3.0 and its successor pack a
   message's parameters differently, the crackers of windowsx.h read them. */
#ifndef TESTS_PLATFORM_USER_MDI_MDI_PROBE_H
#define TESTS_PLATFORM_USER_MDI_MDI_PROBE_H

#include <windows.h>
#include <windowsx.h>

/* What the real API answered, under Wine. */
static const char kMdiFacts[] =
    "A on: A from none\n"
    "A off: B from A\n"
    "B on: B from A\n"
    "B off: C from B\n"
    "C on: C from B\n"
    "ids 100 101 102\n"
    "menu &Tile|-|&1 A|&2 B|&3 C*\n"
    "C off: A from C\n"
    "A on: A from C\n"
    "menu &Tile|-|&1 A*|&2 B|&3 C\n"
    "next: C\n"
    "previous: A\n"
    "chosen 101: B\n"
    "tiled: apart 1 inside 1 side by side 1 stacked 0\n"
    "tiled across: apart 1 inside 1 side by side 0 stacked 1\n"
    "cascaded: every caption shows 1, the active one on top 1\n"
    "minimized A: iconic 1, active C\n"
    "arranged: on the client's bottom 1\n"
    "tiled with an icon: above it 1\n"
    "restored A: iconic 0, active A\n"
    "maximized B: zoomed 1, flagged 1, Frame - [B], its system menu first on the bar 1\n"
    "retitled: Other - [B]\n"
    "C activated: zoomed 1, B zoomed 0, Other - [C]\n"
    "restore box: zoomed 0, Other, bar items 2\n"
    "destroyed B: ids 100 101, menu &Tile|-|&1 A|&2 C*\n"
    "a child that is no document: 0, destroyed 1\n"
    "a window that is no child: 0, destroyed 1\n"
    "a destroyed document activated: 0, active C\n"
    "closed C: destroyed 1, active A\n"
    "menu &Tile|-|&1 A|&2 D0|&3 D1|&4 D2|&5 D3|&6 D4|&7 D5|&8 D6|&9 D7|&More Windows... 109\n"
    "system menu &Restore|&Move|&Size|Mi&nimize|Ma&ximize|-|&Close\tCtrl+F4|-|Nex&t\tCtrl+F6\n"
    "no client: 0\n"
    "a Window menu that is no menu: made 1, document 200, set 0\n";

/* The client that ProbeOpen, ProbeActive and ProbeTiling work on. It is null while the frame is
   being created, so DefFrameProc gets no client for those first messages; near the end ProbeMdi
   points it at a second client. */
static HWND probeClient;
static char* probeOut;
static int probeQuiet; /* the documents' activations are not written down */

/* Appends a piece whole or not at all: 3,990 characters written and 10 more make 4,000, which is
   not below the limit, so the piece is dropped. A run that grows too long therefore differs from
   kMdiFacts instead of overrunning the 4,096 characters. */
static void ProbeWrite(const char* text) {
  if (lstrlen(probeOut) + lstrlen(text) < 4000) lstrcat(probeOut, text);
}

/* Needs room for 32 characters and cuts longer titles to 31. A null window and a window with an
   empty title both give "none". */
static void ProbeTitle(char* out, HWND window) {
  out[0] = 0;
  if (window) GetWindowText(window, out, 32);
  if (!out[0]) lstrcpy(out, "none");
}

static LRESULT CALLBACK ProbeFrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefFrameProc(frame, probeClient, message, wParam, lParam);
}

static LRESULT CALLBACK ProbeDocProc(HWND document, UINT message, WPARAM wParam, LPARAM lParam) {
  /* Activation is told to the document left and to the one entered, so one switch writes two
     lines, in the order the messages arrive. */
  if (message == WM_MDIACTIVATE && !probeQuiet) {
    char self[32], on[32], off[32], line[128];
    ProbeTitle(self, document);
    ProbeTitle(on, GET_WM_MDIACTIVATE_HWNDACTIVATE(wParam, lParam));
    ProbeTitle(off, GET_WM_MDIACTIVATE_HWNDDEACT(wParam, lParam));
    /* Three titles of at most 31 characters and 13 of fixed text make 106, which fits the line.
       The casts matter where a plain pointer is near: wsprintf is variadic, so no prototype widens
       the argument to the far pointer that %s reads. */
    wsprintf(line, "%s %s: %s from %s\n", (LPSTR)self,
             (LPSTR)(GET_WM_MDIACTIVATE_FACTIVATE(document, wParam, lParam) ? "on" : "off"),
             (LPSTR)on, (LPSTR)off);
    ProbeWrite(line);
  }
  /* Passed on whether or not a line was written, since the default procedure does the document's
     share of the MDI work. */
  return DefMDIChildProc(document, message, wParam, lParam);
}

static WPARAM ProbeParam(HWND window) {
  return (WPARAM)(UINT_PTR)window;
}

/* The active document: 3.0 answers it in the low word, its successor whole. */
static HWND ProbeActive(void) {
#ifdef _WIN32
  return (HWND)SendMessage(probeClient, WM_MDIGETACTIVE, 0, 0);
#else
  /* The high word has to go: it is 1 while the active document is maximized and would spoil the
     handle. */
  return (HWND)(UINT_PTR)LOWORD(SendMessage(probeClient, WM_MDIGETACTIVE, 0, 0));
#endif
}

/* The message is sent, not posted, so the structure may live on the stack, and the activation
   lines of the new document are already written when this returns. */
static HWND ProbeOpen(HINSTANCE instance, const char* title) {
  MDICREATESTRUCT create;
  LRESULT made;
  create.szClass = "ProbeDoc";
  create.szTitle = title;
  create.hOwner = instance;
  create.x = CW_USEDEFAULT;
  create.y = CW_USEDEFAULT;
  create.cx = CW_USEDEFAULT;
  create.cy = CW_USEDEFAULT;
  create.style = 0;
  create.lParam = 0;
  made = SendMessage(probeClient, WM_MDICREATE, 0, (LPARAM)&create);
#ifdef _WIN32
  return (HWND)made;
#else
  return (HWND)(UINT_PTR)LOWORD(made);
#endif
}

/* Joins the items with bars, a separator as "-" and a checked item with "*" after it. No length is
   checked, so out must hold the whole list. It suits menus without popups: for a popup item
   GetMenuState puts the item count in the high byte, where MF_SEPARATOR lies. */
static void ProbeMenu(char* out, HMENU menu) {
  int i;
  out[0] = 0;
  for (i = 0; i < GetMenuItemCount(menu); ++i) {
    char item[64];
    UINT state = GetMenuState(menu, (UINT)i, MF_BYPOSITION);
    item[0] = 0;
    GetMenuString(menu, (UINT)i, item, sizeof item, MF_BYPOSITION);
    if (i) lstrcat(out, "|");
    lstrcat(out, (state & MF_SEPARATOR) ? "-" : item);
    if (state & MF_CHECKED) lstrcat(out, "*");
  }
}

/* A document's rectangle in the client's coordinates. */
static RECT ProbePlaced(HWND window) {
  RECT r;
  POINT corner;
  GetWindowRect(window, &r);
  corner.x = r.left;
  corner.y = r.top;
  ScreenToClient(GetParent(window), &corner);
  /* Moves the rectangle without changing its size. With the client's origin at 100,50 on the
     screen, a left top of 110,60 becomes the corner 10,10, an offset of -100,-50. */
  OffsetRect(&r, corner.x - r.left, corner.y - r.top);
  return r;
}

/* How the shown documents that are no icons lie: apart, inside the client, all at one top (side
   by side) or all at one left (stacked). */
static void ProbeTiling(const char* what) {
  HWND a, b;
  RECT ra, rb, common, inside;
  /* Each flag starts true and is only ever cleared, so with fewer than two documents that are no
     icons the three comparisons between documents stay 1. */
  int apart = 1, within = 1, sameTop = 1, sameLeft = 1;
  char line[128];
  GetClientRect(probeClient, &inside);
  for (a = GetWindow(probeClient, GW_CHILD); a; a = GetWindow(a, GW_HWNDNEXT)) {
    if (IsIconic(a)) continue;
    ra = ProbePlaced(a);
    if (ra.left < 0 || ra.top < 0 || ra.right > inside.right || ra.bottom > inside.bottom)
      within = 0;
    /* Starting below a compares each pair once. */
    for (b = GetWindow(a, GW_HWNDNEXT); b; b = GetWindow(b, GW_HWNDNEXT)) {
      if (IsIconic(b)) continue;
      rb = ProbePlaced(b);
      /* Rectangles that merely share an edge do not intersect: columns from 0 to 20 and from 20 to
         40 count as apart. */
      if (IntersectRect(&common, &ra, &rb)) apart = 0;
      if (ra.top != rb.top) sameTop = 0;
      if (ra.left != rb.left) sameLeft = 0;
    }
  }
  wsprintf(line, "%s: apart %d inside %d side by side %d stacked %d\n", (LPSTR)what, apart, within,
           sameTop, sameLeft);
  ProbeWrite(line);
}

/* A line of the probe: two numbers and a text, each given where the format has it. */
static void ProbeLine(const char* format, int first, int second) {
  char line[256];
  /* Both numbers are always passed and a format with one %d ignores the second. A %s here would
     read a number as a pointer, which is why titles go through ProbeText. */
  wsprintf(line, format, first, second);
  ProbeWrite(line);
}

static void ProbeText(const char* before, const char* text, const char* after) {
  ProbeWrite(before);
  ProbeWrite(text);
  ProbeWrite(after);
}

/* Runs the probe in a frame of its own; out must hold 4,096 characters. */
static void ProbeMdi(HINSTANCE instance, char* out) {
  WNDCLASS wc;
  CLIENTCREATESTRUCT settings;
  HMENU bar, windowMenu;
  HWND frame, a, b, c, x, top, lower;
  RECT r, inside, icon;
  char text[256], title[64];
  BOOL maximized;
  int i, shows, onTop;
  LRESULT result;

  /* Set and emptied before any window exists, because ProbeWrite appends and the documents write
     from within ProbeOpen. */
  probeOut = out;
  out[0] = 0;
  wc.style = 0;
  wc.lpfnWndProc = ProbeFrameProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = NULL;
  wc.hCursor = LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszMenuName = NULL;
  wc.lpszClassName = "ProbeMdiFrame";
  RegisterClass(&wc);
  /* The same structure serves for the second class, as RegisterClass has copied what it needs. */
  wc.lpfnWndProc = ProbeDocProc;
  wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  wc.lpszClassName = "ProbeDoc";
  RegisterClass(&wc);

  bar = CreateMenu();
  windowMenu = CreatePopupMenu();
  AppendMenu(windowMenu, MF_STRING, 10, "&Tile");
  AppendMenu(bar, MF_POPUP, (UINT_PTR)CreatePopupMenu(), "&File");
  AppendMenu(bar, MF_POPUP, (UINT_PTR)windowMenu, "&Window");
  {
    TEXTMETRIC metrics;
    HDC screen = GetDC(NULL);
    GetTextMetrics(screen, &metrics);
    ReleaseDC(NULL, screen);
    /* Sized by the screen's font to keep the proportions in any unit: 80 by 25 where a character
       is 1 by 1, 560 by 400 where it is 7 by 16. */
    frame =
        CreateWindow("ProbeMdiFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                     80 * metrics.tmAveCharWidth, 25 * metrics.tmHeight, NULL, bar, instance, NULL);
  }
  settings.hWindowMenu = windowMenu;
  /* Documents are numbered from here, so the frame's own command ids must stay clear of this
     range; Tile is 10. */
  settings.idFirstChild = 100;
  /* Made with no size, since DefFrameProc fits the client to the frame on WM_SIZE. The handle must
     therefore be stored before the frame is shown. */
  probeClient = CreateWindow("MDICLIENT", NULL, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0,
                             frame, (HMENU)1, instance, (LPVOID)&settings);
  ShowWindow(frame, SW_SHOWNORMAL);

  a = ProbeOpen(instance, "A");
  b = ProbeOpen(instance, "B");
  c = ProbeOpen(instance, "C");
  ProbeLine("ids %d %d", GetDlgCtrlID(a), GetDlgCtrlID(b));
  ProbeLine(" %d\n", GetDlgCtrlID(c), 0);
  ProbeMenu(text, windowMenu);
  ProbeText("menu ", text, "\n");
  SendMessage(probeClient, WM_MDIACTIVATE, ProbeParam(a), 0);
  ProbeMenu(text, windowMenu);
  ProbeText("menu ", text, "\n");
  /* What the documents are told is checked above; from here on, where they go. */
  probeQuiet = 1;
  /* The stack is A, C, B from the top. Going forward reaches C and sends A to the bottom; going
     back then brings A up again. */
  SendMessage(probeClient, WM_MDINEXT, 0, 0);
  ProbeTitle(title, ProbeActive());
  ProbeText("next: ", title, "\n");
  SendMessage(probeClient, WM_MDINEXT, 0, 1);
  ProbeTitle(title, ProbeActive());
  ProbeText("previous: ", title, "\n");
  /* 101 is the first id plus one, so the frame's default procedure takes it as the choice of B. */
  SendMessage(frame, WM_COMMAND, 101, 0);
  ProbeTitle(title, ProbeActive());
  ProbeText("chosen 101: ", title, "\n");

  SendMessage(probeClient, WM_MDITILE, MDITILE_VERTICAL, 0);
  ProbeTiling("tiled");
  SendMessage(probeClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
  ProbeTiling("tiled across");
  SendMessage(probeClient, WM_MDICASCADE, 0, 0);
  shows = 1;
  top = GetWindow(probeClient, GW_CHILD);
  /* Walks down from the top document. Each one below must start both higher and further left than
     the one over it, or its caption would be covered. */
  for (x = top; x && (lower = GetWindow(x, GW_HWNDNEXT)) != NULL; x = lower) {
    RECT upper = ProbePlaced(x), under = ProbePlaced(lower);
    if (!(under.top < upper.top && under.left < upper.left)) shows = 0;
  }
  onTop = top == ProbeActive();
  ProbeLine("cascaded: every caption shows %d, the active one on top %d\n", shows, onTop);

  /* B was active until now and the facts expect C afterwards, so minimizing moves the activation
     even though A did not have it. */
  ShowWindow(a, SW_MINIMIZE);
  ProbeTitle(title, ProbeActive());
  ProbeLine("minimized A: iconic %d, active ", IsIconic(a) ? 1 : 0, 0);
  ProbeText("", title, "\n");
  SendMessage(probeClient, WM_MDIICONARRANGE, 0, 0);
  GetClientRect(probeClient, &inside);
  icon = ProbePlaced(a);
  ProbeLine("arranged: on the client's bottom %d\n", icon.bottom == inside.bottom, 0);
  SendMessage(probeClient, WM_MDITILE, MDITILE_VERTICAL, 0);
  r = ProbePlaced(b);
  /* The icon's place was measured before this tiling, so the tiles are held against the row it had
     been arranged in. */
  ProbeLine("tiled with an icon: above it %d\n", r.bottom <= icon.top, 0);
  SendMessage(probeClient, WM_MDIRESTORE, ProbeParam(a), 0);
  ProbeTitle(title, ProbeActive());
  ProbeLine("restored A: iconic %d, active ", IsIconic(a) ? 1 : 0, 0);
  ProbeText("", title, "\n");

  SendMessage(probeClient, WM_MDIMAXIMIZE, ProbeParam(b), 0);
  /* Cleared first, so that a 1 in the line can only come from the client's answer. */
  maximized = FALSE;
  SendMessage(probeClient, WM_MDIGETACTIVE, 0, (LPARAM)&maximized);
  GetWindowText(frame, title, sizeof title);
  ProbeLine("maximized B: zoomed %d, flagged %d, ", IsZoomed(b) ? 1 : 0, maximized ? 1 : 0);
  ProbeText("", title, "");
  ProbeLine(", its system menu first on the bar %d\n",
            GetSubMenu(bar, 0) == GetSystemMenu(b, FALSE), 0);
  SetWindowText(frame, "Other");
  GetWindowText(frame, title, sizeof title);
  ProbeText("retitled: ", title, "\n");
  SendMessage(probeClient, WM_MDIACTIVATE, ProbeParam(c), 0);
  GetWindowText(frame, title, sizeof title);
  ProbeLine("C activated: zoomed %d, B zoomed %d, ", IsZoomed(c) ? 1 : 0, IsZoomed(b) ? 1 : 0);
  ProbeText("", title, "\n");
  /* The restore box is an item on the menu bar, so its choice reaches the frame as WM_COMMAND and
     not as WM_SYSCOMMAND. */
  SendMessage(frame, WM_COMMAND, SC_RESTORE, 0);
  GetWindowText(frame, title, sizeof title);
  ProbeLine("restore box: zoomed %d, ", IsZoomed(c) ? 1 : 0, 0);
  ProbeText("", title, "");
  ProbeLine(", bar items %d\n", GetMenuItemCount(bar), 0);

  SendMessage(probeClient, WM_MDIDESTROY, ProbeParam(b), 0);
  ProbeMenu(text, windowMenu);
  /* B had 101, so C moves down from 102 to take it. */
  ProbeLine("destroyed B: ids %d %d, menu ", GetDlgCtrlID(a), GetDlgCtrlID(c));
  ProbeText("", text, "\n");
  x = CreateWindow("STATIC", "s", WS_CHILD, 0, 0, 1, 1, frame, (HMENU)5, instance, NULL);
  result = SendMessage(probeClient, WM_MDIDESTROY, ProbeParam(x), 0);
  ProbeLine("a child that is no document: %d, destroyed %d\n", (int)result, !IsWindow(x));
  x = CreateWindow("STATIC", "t", WS_POPUP, 0, 0, 1, 1, NULL, NULL, instance, NULL);
  result = SendMessage(probeClient, WM_MDIDESTROY, ProbeParam(x), 0);
  ProbeLine("a window that is no child: %d, destroyed %d\n", (int)result, !IsWindow(x));
  result = SendMessage(probeClient, WM_MDIACTIVATE, ProbeParam(b), 0);
  ProbeTitle(title, ProbeActive());
  ProbeLine("a destroyed document activated: %d, active ", (int)result, 0);
  ProbeText("", title, "\n");
  SendMessage(c, WM_SYSCOMMAND, SC_CLOSE, 0);
  ProbeTitle(title, ProbeActive());
  ProbeLine("closed C: destroyed %d, active ", !IsWindow(c), 0);
  ProbeText("", title, "\n");

  /* With A this makes eleven documents. The menu lists nine, A and D0 to D7, then the item for
     more with id 100 + 9 = 109. The active D9 is not listed, so no item carries a star. */
  for (i = 0; i < 10; ++i) {
    wsprintf(title, "D%d", i);
    ProbeOpen(instance, title);
  }
  ProbeMenu(text, windowMenu);
  ProbeText("menu ", text, "");
  ProbeLine(" %d\n", (int)GetMenuItemID(windowMenu, GetMenuItemCount(windowMenu) - 1), 0);
  ProbeMenu(text, GetSystemMenu(ProbeActive(), FALSE));
  ProbeText("system menu ", text, "\n");
  ProbeLine("no client: %d\n", (int)DefFrameProc(frame, NULL, WM_SIZE, 0, MAKELONG(10, 10)), 0);

  settings.hWindowMenu = (HMENU)(UINT_PTR)0x1234;
  settings.idFirstChild = 200;
  /* Replacing probeClient sends the frame's messages and ProbeOpen to this client from here on;
     the first one lives until the frame is destroyed. */
  probeClient = CreateWindow("MDICLIENT", NULL, WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, frame,
                             (HMENU)2, instance, (LPVOID)&settings);
  x = ProbeOpen(instance, "E");
  /* The macro expands to both wParam and lParam, so SendMessage does get its four arguments. */
  result =
      SendMessage(probeClient, WM_MDISETMENU, GET_WM_MDISETMENU_MPS(NULL, (HMENU)(UINT_PTR)0x4321));
  ProbeLine("a Window menu that is no menu: made %d, document %d, set ", probeClient != NULL,
            GetDlgCtrlID(x));
  ProbeLine("%d\n", (int)result, 0);
  /* Lets another run in the same process write activations again. Any told while the frame is
     destroyed would add lines too, and the facts expect none. */
  probeQuiet = 0;
  DestroyWindow(frame);
}

#endif
