/* Runs a program under Wine and writes its whole exit status to a file, since the status a Wine
   process hands back to the host keeps only its low 8 bits.
   Usage: wine_exit_status STATUS_FILE PROGRAM [ARGUMENT...]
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

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR arguments, int show) {
  (void)instance;
  (void)previous;
  (void)arguments;
  (void)show;
  if (__argc < 3) return 2;
  const char* statusFile = __argv[1];
  char* program = SkipToken(SkipToken(GetCommandLineA()));

  STARTUPINFOA startup;
  PROCESS_INFORMATION process;
  ZeroMemory(&startup, sizeof startup);
  startup.cb = sizeof startup;
  if (!CreateProcessA(NULL, program, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process)) {
    return 3;
  }
  DWORD status = 0;
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  /* Written whole under a temporary name first, so that a reader never sees half of it; in binary
     mode, so that the shell reading it gets no carriage return after the number. */
  char partial[MAX_PATH + 8];
  snprintf(partial, sizeof partial, "%s.part", statusFile);
  FILE* out = fopen(partial, "wb");
  if (out == NULL) return 4;
  fprintf(out, "%lu\n", (unsigned long)status);
  fclose(out);
  MoveFileExA(partial, statusFile, MOVEFILE_REPLACE_EXISTING);
  return (int)status;
}
