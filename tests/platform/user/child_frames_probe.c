/* The documents' probe (child_frames_probe.h) as a Windows program: a frame window 80 x 25
   characters of the system font, the probe run in it once it shows, its lines written to
   child_frames.txt and the facts it should have given to child_frames_expected.txt in the current
   directory. Ends with 0 when the two agree, 1 when they do not. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "child_frames_probe.h"

#define WM_PROBE (WM_USER + 1)

static int agreed = 0;

static void WriteText(const char* path, const char* text) {
  FILE* file = fopen(path, "wb");
  if (!file) return;
  fputs(text, file);
  fclose(file);
}

static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static char out[4096];
  switch (message) {
    case WM_PROBE:
      ProbeChildFrames(window, (HINSTANCE)GetWindowLongPtr(window, GWLP_HINSTANCE), out);
      WriteText("child_frames.txt", out);
      WriteText("child_frames_expected.txt", kChildFramesFacts);
      agreed = strcmp(out, kChildFramesFacts) == 0;
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show) {
  WNDCLASS wc = {0};
  TEXTMETRIC metrics;
  HDC screen;
  HWND frame;
  MSG msg;
  (void)previous;
  (void)line;
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(NULL, IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = "ProbeFrame";
  if (!RegisterClass(&wc)) return 2;
  screen = GetDC(NULL);
  GetTextMetrics(screen, &metrics);
  ReleaseDC(NULL, screen);
  frame =
      CreateWindow("ProbeFrame", "Documents", WS_OVERLAPPEDWINDOW, 0, 0,
                   80 * metrics.tmAveCharWidth, 25 * metrics.tmHeight, NULL, NULL, instance, NULL);
  if (!frame) return 2;
  ShowWindow(frame, show);
  PostMessage(frame, WM_PROBE, 0, 0);
  while (GetMessage(&msg, NULL, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return agreed ? 0 : 1;
}
