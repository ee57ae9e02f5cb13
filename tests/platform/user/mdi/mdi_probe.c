/* The multiple-document interface's probe (mdi_probe.h) as a Windows program: the probe run once
   the message loop runs, its lines written to mdi.txt and the facts it should have given to
   mdi_expected.txt in the current directory. Ends with 0 when the two agree, 1 when they do not. */
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "mdi_probe.h"

static void WriteText(const char* path, const char* text) {
  FILE* file = fopen(path, "wb");
  if (!file) return;
  fputs(text, file);
  fclose(file);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR line, int show) {
  static char out[4096];
  MSG msg;
  (void)previous;
  (void)line;
  (void)show;
  /* A message queue first, as the window system's own test has its loop. */
  PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE);
  ProbeMdi(instance, out);
  WriteText("mdi.txt", out);
  WriteText("mdi_expected.txt", kMdiFacts);
  return strcmp(out, kMdiFacts) == 0 ? 0 : 1;
}
