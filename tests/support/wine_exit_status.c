/* Runs a program under Wine and writes its whole exit status to a file, since the status a Wine
   process hands back to the host keeps only its low 8 bits. While the program runs, a second file
   names the X window that typed keys reach (see ReportKeyboardWindow).
   Usage: wine_exit_status STATUS_FILE FOCUS_FILE PROGRAM [ARGUMENT...]
   The program's command line is the rest of this one, taken verbatim. A GUI-subsystem program
   itself, so that starting it opens no console window on the desktop. */
#include <windows.h>
#include <stdio.h>

/* The text after the command line's first token, with the spaces before it skipped. A token is
   a run of characters outside double quotes and whole quoted stretches. */
static char* SkipToken(char* text) {
  int quoted = 0;
  while (*text == ' ' || *text == '\t') ++text;
  for (; *text != '\0'; ++text) {
    if (*text == '"') {
      quoted = !quoted;
    } else if (!quoted && (*text == ' ' || *text == '\t')) {
      break;
    }
  }
  while (*text == ' ' || *text == '\t') ++text;
  return text;
}

/* Writes the number whole under a temporary name first, so that a reader never sees half of it;
   in binary mode, so that the shell reading it gets no carriage return after the number. */
static int WriteNumber(const char* path, unsigned long number) {
  char partial[MAX_PATH + 8];
  snprintf(partial, sizeof partial, "%s.part", path);
  FILE* out = fopen(partial, "wb");
  if (out == NULL) return 0;
  fprintf(out, "%lu\n", number);
  fclose(out);
  return MoveFileExA(partial, path, MOVEFILE_REPLACE_EXISTING) != 0;
}

/* The X window of the top-level window that holds the keyboard focus of the foreground thread,
   0 when no window has it. Wine hands each key to that focus whichever of its X windows the X
   server gave the key to, and the X input focus is no sign of it: Wine stamps its own requests to
   move the X focus with a time it estimates from its tick count, and the X server drops every
   request stamped even a millisecond past its own clock, leaving the X focus on the window
   before. Wine keeps each top-level window's X window in a property. */
static unsigned long KeyboardWindow(void) {
  HWND foreground = GetForegroundWindow();
  if (foreground == NULL) return 0;
  GUITHREADINFO info;
  ZeroMemory(&info, sizeof info);
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(foreground, NULL), &info)) return 0;
  if (info.hwndFocus == NULL) return 0;
  HWND top = GetAncestor(info.hwndFocus, GA_ROOT);
  return (unsigned long)(UINT_PTR)GetPropA(top, "__wine_x11_whole_window");
}

/* Rewrites the focus file whenever the window that keys reach changes. */
static void ReportKeyboardWindow(const char* focusFile, unsigned long* reported) {
  unsigned long window = KeyboardWindow();
  if (window != *reported && WriteNumber(focusFile, window)) *reported = window;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
  (void)instance;
  (void)previous;
  (void)arguments;
  (void)show;
  if (__argc < 4) return 2;
  const char* statusFile = __argv[1];
  const char* focusFile = __argv[2];
  char* program = SkipToken(SkipToken(SkipToken(GetCommandLineA())));

  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  if (!CreateProcessA(NULL, program, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
    return 3;
  }
  unsigned long reported = (unsigned long)-1;
  while (WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT) {
    ReportKeyboardWindow(focusFile, &reported);
  }
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  if (!WriteNumber(statusFile, status)) return 4;
  return (int)status;
}
