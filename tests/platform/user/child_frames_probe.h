/* Documents (framed child windows) of a frame window taken through their show states, icons,
   placing and hit tests, written as lines of facts that hold whatever the size of a unit: cells
   here, pixels under the real API. C, so that the same code runs in the window system's tests and
   in a small Windows program under Wine (child_frames_probe.c), which both compare with
   kChildFramesFacts. */
#ifndef TESTS_PLATFORM_USER_CHILD_FRAMES_PROBE_H
#define TESTS_PLATFORM_USER_CHILD_FRAMES_PROBE_H

#include <windows.h>

/* What the real API answered, under Wine. */
static const char kChildFramesFacts[] =
    "made shown: activations 0\n"
    "maximize: zoomed 1 iconic 0 sizes 2 activations 1\n"
    "maximized over the parent's client: 1\n"
    "minimize: zoomed 0 iconic 1 sizes 1 activations 0\n"
    "restore: zoomed 1 iconic 0 sizes 2 activations 1\n"
    "restore: zoomed 0 iconic 0 sizes 0 activations 1\n"
    "back in its place: 1\n"
    "shownormal: zoomed 0 iconic 0 sizes - activations 0\n"
    "showminimized: zoomed 0 iconic 1 sizes 1 activations 1\n"
    "shownormal: zoomed 0 iconic 0 sizes 0 activations 1\n"
    "showmaximized: zoomed 1 iconic 0 sizes 2 activations 1\n"
    "showmaximized: zoomed 1 iconic 0 sizes - activations 0\n"
    "shownoactivate: zoomed 0 iconic 0 sizes 0 activations 0\n"
    "maximized size covers the parent's client: 1\n"
    "icons left to right on one row: 1\n"
    "icons in the client's lowest row: 1\n"
    "an icon comes back to the first free place: 1\n"
    "the other icons stay: 1\n"
    "arranged: 1\n"
    "arranged into the gap: 1\n"
    "setwindowpos: activations 1\n"
    "setwindowpos noactivate: activations 0\n"
    "movewindow: activations 0\n"
    "hit caption 2 client 1 outside 0\n"
    "adjusted to the window's size: 1\n"
    "closed by SC_CLOSE: 1 destroyed 1\n"
    "a bordered child's client inside its border: 1\n"
    "a plain child's client the whole window: 1\n";

/* Filled by ProbeDocumentProc while a call such as ShowWindow is still running, and read by the
   probe as soon as that call returns. All the probe's windows write to this one log, so its
   figures belong to one document only when no other is touched between ProbeForget and the
   reading. */
static struct {
  char sizes[32]; /* the WM_SIZE types heard, as digits */
  int activations;
  int closed;
  /* Taken before DefWindowProc sees the message, so it is the size as offered. */
  POINT maxSize;
} probeLog;

static LRESULT CALLBACK ProbeDocumentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      /* Appends only below 30 digits, so the text is at most 30 digits and the terminator, within
         the 32 bytes; later sizes are dropped. */
      if (lstrlen(probeLog.sizes) < 30) {
        /* The WM_SIZE types are single digits: SIZE_MAXIMIZED, 2, becomes '2', and a restore after
           it makes the text "20". */
        char digit[2] = {(char)('0' + (int)wParam), 0};
        lstrcat(probeLog.sizes, digit);
      }
      break;
    case WM_CHILDACTIVATE:
      ++probeLog.activations;
      break;
    case WM_GETMINMAXINFO:
      probeLog.maxSize = ((MINMAXINFO*)lParam)->ptMaxSize;
      break;
    case WM_CLOSE:
      probeLog.closed = 1;
      break;
    default:
      break;
  }
  /* Nothing is answered here: the show states, the hit codes and the destroying on WM_CLOSE that
     the probe checks all come from DefWindowProc. */
  return DefWindowProc(window, message, wParam, lParam);
}

/* Leaves closed and maxSize alone: maxSize is read after several shows, each of which begins with
   this call. */
static void ProbeForget(void) {
  probeLog.sizes[0] = 0;
  probeLog.activations = 0;
}

/* The window's rectangle in its parent's client area. */
static RECT ProbePlaced(HWND window) {
  RECT r;
  POINT corner;
  GetWindowRect(window, &r);
  corner.x = r.left;
  corner.y = r.top;
  /* Changes corner in place while r keeps screen coordinates, so their difference is the shift to
     the parent's client area. With that area at (3,3), a window at (5,4) gives corner (2,1) and a
     shift of (-3,-3); the size is unchanged. */
  ScreenToClient(GetParent(window), &corner);
  OffsetRect(&r, corner.x - r.left, corner.y - r.top);
  return r;
}

/* A format may use fewer than four of the numbers; the rest are ignored. The text is appended, so
   out must already be terminated. */
static void ProbeLine(char* out, const char* format, int a, int b, int c, int d) {
  char line[128];
  wsprintf(line, format, a, b, c, d);
  lstrcat(out, line);
  lstrcat(out, "\n");
}

static void ProbeShow(char* out, HWND doc, const char* name, int command) {
  char line[128];
  ProbeForget();
  ShowWindow(doc, command);
  /* The states are brought to 1 or 0 because the text is compared exactly, and "-" stands for no
     WM_SIZE at all. */
  wsprintf(line, "%s: zoomed %d iconic %d sizes %s activations %d\n", name, IsZoomed(doc) ? 1 : 0,
           IsIconic(doc) ? 1 : 0, probeLog.sizes[0] ? probeLog.sizes : "-", probeLog.activations);
  lstrcat(out, line);
}

/* Runs the probe in the frame window's client area; out must hold 4,096 characters. */
static void ProbeChildFrames(HWND frame, HINSTANCE instance, char* out) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  WNDCLASS wc;
  TEXTMETRIC metrics;
  HDC dc;
  int cx, cy;
  RECT client, placed, a0, c0, r;
  HWND doc, b, c;
  POINT p;

  out[0] = 0;
  /* The frame's character size is the unit for every position and size below, which keeps the
     layout the same in cells and in pixels. */
  dc = GetDC(frame);
  GetTextMetrics(dc, &metrics);
  ReleaseDC(frame, dc);
  cx = metrics.tmAveCharWidth;
  cy = metrics.tmHeight;
  /* Stays the frame's client area until the hit tests are done; after them the variable is reused
     for the children's. */
  GetClientRect(frame, &client);

  wc.style = 0;
  wc.lpfnWndProc = ProbeDocumentProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = NULL;
  wc.hCursor = LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = NULL;
  wc.lpszMenuName = NULL;
  wc.lpszClassName = "ProbeDocument";
  RegisterClass(&wc);

  ProbeForget();
  doc = CreateWindow("ProbeDocument", "Doc", style, 2 * cx, 1 * cy, 30 * cx, 8 * cy, frame, NULL,
                     instance, NULL);
  ProbeLine(out, "made shown: activations %d", probeLog.activations, 0, 0, 0);
  /* Kept to check that the restores bring the document back exactly here. */
  placed = ProbePlaced(doc);

  ProbeShow(out, doc, "maximize", SW_MAXIMIZE);
  r = ProbePlaced(doc);
  /* Covering is enough, since a maximized window's frame may hang outside the parent's client
     area. */
  ProbeLine(out, "maximized over the parent's client: %d",
            r.left <= 0 && r.top <= 0 && r.right >= client.right && r.bottom >= client.bottom, 0, 0,
            0);
  ProbeShow(out, doc, "minimize", SW_MINIMIZE);
  /* Minimized from maximized, the document needs two restores: the first makes it maximized again
     (size 2), the second normal (size 0). */
  ProbeShow(out, doc, "restore", SW_RESTORE);
  ProbeShow(out, doc, "restore", SW_RESTORE);
  r = ProbePlaced(doc);
  ProbeLine(out, "back in its place: %d", EqualRect(&r, &placed) ? 1 : 0, 0, 0, 0);
  /* Already normal, so neither a WM_SIZE nor an activation is expected. */
  ProbeShow(out, doc, "shownormal", SW_SHOWNORMAL);
  ProbeShow(out, doc, "showminimized", SW_SHOWMINIMIZED);
  ProbeShow(out, doc, "shownormal", SW_SHOWNORMAL);
  ProbeShow(out, doc, "showmaximized", SW_SHOWMAXIMIZED);
  ProbeShow(out, doc, "showmaximized", SW_SHOWMAXIMIZED);
  ProbeShow(out, doc, "shownoactivate", SW_SHOWNOACTIVATE);
  ProbeLine(out, "maximized size covers the parent's client: %d",
            probeLog.maxSize.x >= client.right && probeLog.maxSize.y >= client.bottom, 0, 0, 0);

  /* Icons: three minimized in turn, two restored, the first minimized again, then arranged. */
  b = CreateWindow("ProbeDocument", "Two", style, 10 * cx, 2 * cy, 20 * cx, 6 * cy, frame, NULL,
                   instance, NULL);
  c = CreateWindow("ProbeDocument", "Three", style, 12 * cx, 3 * cy, 20 * cx, 6 * cy, frame, NULL,
                   instance, NULL);
  /* The order matters: doc, b and c take their places from the left in turn. */
  ShowWindow(doc, SW_MINIMIZE);
  ShowWindow(b, SW_MINIMIZE);
  ShowWindow(c, SW_MINIMIZE);
  a0 = ProbePlaced(doc);
  r = ProbePlaced(b);
  c0 = ProbePlaced(c);
  ProbeLine(out, "icons left to right on one row: %d",
            a0.right <= r.left && r.right <= c0.left && a0.top == r.top && r.top == c0.top, 0, 0,
            0);
  /* On the lowest row, less than one icon's height is left beneath it. In a client area 20 high,
     an icon from 19 to 20 leaves 0, less than its height of 1. */
  ProbeLine(out, "icons in the client's lowest row: %d",
            a0.bottom <= client.bottom && client.bottom - a0.bottom < a0.bottom - a0.top, 0, 0, 0);
  /* Frees the first two places while c keeps the third. Minimizing doc again must choose the
     first, leaving b's gap for the arranging below. */
  ShowWindow(doc, SW_RESTORE);
  ShowWindow(b, SW_RESTORE);
  ShowWindow(doc, SW_MINIMIZE);
  r = ProbePlaced(doc);
  ProbeLine(out, "an icon comes back to the first free place: %d", EqualRect(&r, &a0) ? 1 : 0, 0, 0,
            0);
  r = ProbePlaced(c);
  ProbeLine(out, "the other icons stay: %d", EqualRect(&r, &c0) ? 1 : 0, 0, 0, 0);
  /* Gives the height of a row of icons, or zero when there are none, so only zero or not is
     compared. */
  ProbeLine(out, "arranged: %d", ArrangeIconicWindows(frame) != 0, 0, 0, 0);
  r = ProbePlaced(c);
  ProbeLine(out, "arranged into the gap: %d", r.left < c0.left && r.top == c0.top, 0, 0, 0);
  DestroyWindow(b);
  DestroyWindow(c);
  ShowWindow(doc, SW_RESTORE);

  /* The restore just above may activate the document, so the count starts afresh. */
  ProbeForget();
  SetWindowPos(doc, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  ProbeLine(out, "setwindowpos: activations %d", probeLog.activations, 0, 0, 0);
  ProbeForget();
  SetWindowPos(doc, NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ProbeLine(out, "setwindowpos noactivate: activations %d", probeLog.activations, 0, 0, 0);
  ProbeForget();
  MoveWindow(doc, 3 * cx, 2 * cy, 30 * cx, 8 * cy, TRUE);
  ProbeLine(out, "movewindow: activations %d", probeLog.activations, 0, 0, 0);

  /* The caption's middle, the client area's middle, and a point beside the window. */
  GetWindowRect(doc, &r);
  /* Screen coordinates, as WM_NCHITTEST takes them. */
  p.x = (r.left + r.right) / 2;
  p.y = r.top + GetSystemMetrics(SM_CYCAPTION) / 2;
  {
    LRESULT caption = SendMessage(doc, WM_NCHITTEST, 0, MAKELONG(p.x, p.y));
    LRESULT inside = SendMessage(doc, WM_NCHITTEST, 0, MAKELONG(p.x, (r.top + r.bottom) / 2));
    /* Sent straight to the document, which must itself answer HTNOWHERE, 0, for a point one
       character past its right edge. */
    LRESULT outside = SendMessage(doc, WM_NCHITTEST, 0, MAKELONG(r.right + cx, r.top));
    ProbeLine(out, "hit caption %d client %d outside %d", (int)caption, (int)inside, (int)outside,
              0);
  }
  GetClientRect(doc, &client);
  /* Grows the client rectangle by the frame, which moves its left and top below zero; so widths
     and heights are compared, not corners. In cells, 28x6 becomes 30x8. */
  AdjustWindowRect(&client, style, FALSE);
  ProbeLine(out, "adjusted to the window's size: %d",
            client.right - client.left == r.right - r.left &&
                client.bottom - client.top == r.bottom - r.top,
            0, 0, 0);
  /* DefWindowProc turns this into WM_CLOSE, which is logged and then destroys the window, all
     before SendMessage returns. doc must not be used after this. */
  SendMessage(doc, WM_SYSCOMMAND, SC_CLOSE, 0);
  ProbeLine(out, "closed by SC_CLOSE: %d destroyed %d", probeLog.closed, !IsWindow(doc), 0, 0);

  b = CreateWindow("ProbeDocument", "", WS_CHILD | WS_VISIBLE | WS_BORDER, cx, cy, 10 * cx, 4 * cy,
                   frame, NULL, instance, NULL);
  c = CreateWindow("ProbeDocument", "", WS_CHILD | WS_VISIBLE, cx, 6 * cy, 10 * cx, 4 * cy, frame,
                   NULL, instance, NULL);
  GetClientRect(b, &client);
  /* A client rectangle starts at 0,0, so right and bottom are its width and height. */
  ProbeLine(out, "a bordered child's client inside its border: %d",
            client.right < 10 * cx && client.bottom < 4 * cy, 0, 0, 0);
  GetClientRect(c, &client);
  ProbeLine(out, "a plain child's client the whole window: %d",
            client.right == 10 * cx && client.bottom == 4 * cy, 0, 0, 0);
  DestroyWindow(b);
  DestroyWindow(c);
}

#endif
