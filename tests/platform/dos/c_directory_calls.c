/* A C program's directory work through the era's headers, as a program built for the platform
   compiles it: each call's result and, when it failed, which errno it left, a line each. */
#include <direct.h>
#include <errno.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "c_directory_calls.h"

/* Runs a fixed script of directory and file calls in the current directory and writes each outcome
   as text into the caller's buffer. CDirectoryCalls sets at and end into that buffer, and Note and
   the direct sprintf lines move at forward, so only one log can be written at a time. The steps
   build on one another: whether made, second.txt or kept.txt exists depends on the lines before,
   so reordering them changes the log. */
static char* at;
static char* end;

static void Note(const char* what, int result) {
  const char* error = "";
  /* errno counts only after a failure, since a successful call may leave an older value there. */
  if (result != 0) {
    error = errno == ENOENT      ? " ENOENT"
            : errno == EEXIST    ? " EEXIST"
            : errno == EACCES    ? " EACCES"
            : errno == ERANGE    ? " ERANGE"
            : errno == ENOTEMPTY ? " ENOTEMPTY"
                                 : " another errno";
  }
  at += sprintf(at, "%s: %d%s\n", what, result, error);
  if (at > end) abort();
}

/* The directory's last part, or "-" when getcwd gave nothing. */
static const char* LastPart(const char* path) {
  const char* cut;
  if (path == NULL) return "-";
  cut = strrchr(path, '\\');
  return cut ? cut + 1 : path;
}

void CDirectoryCalls(char* log, int size) {
  char here[260], tiny[4];
  char* whole;
  FILE* file;

  at = log;
  /* Note checks only after sprintf has written, so a line begun right at end still has 80 bytes,
     its NUL included. For a log of 4096 bytes, end is at offset 4016. */
  end = log + size - 80;
  errno = 0;
  Note("mkdir made", mkdir("made"));
  Note("mkdir made again", mkdir("made"));
  Note("_mkdir in a missing directory", _mkdir("missing\\made"));
  Note("chdir made", chdir("made"));
  at += sprintf(at, "getcwd: %s\n", LastPart(getcwd(here, sizeof here)));
  at += sprintf(at, "a drive first: %s\n", here[1] == ':' && here[2] == '\\' ? "yes" : "no");
  errno = 0;
  Note("_getcwd into 4 bytes", _getcwd(tiny, sizeof tiny) == NULL ? -1 : 0);
  /* Given NULL, getcwd allocates the buffer itself, and it is freed below once logged. */
  whole = getcwd(NULL, 0);
  at += sprintf(at, "getcwd(NULL, 0): %s\n", LastPart(whole));
  free(whole);

  file = fopen("first.txt", "w");
  if (file != NULL) fclose(file);
  Note("rename first.txt second.txt", rename("first.txt", "second.txt"));
  Note("rename first.txt third.txt", rename("first.txt", "third.txt"));
  file = fopen("first.txt", "w");
  if (file != NULL) fclose(file);
  Note("rename first.txt onto second.txt", rename("first.txt", "second.txt"));
  Note("unlink second.txt", unlink("second.txt"));
  Note("_unlink second.txt", _unlink("second.txt"));
  Note("remove first.txt", remove("first.txt"));
  file = fopen("kept.txt", "w");
  if (file != NULL) fclose(file);
  Note("_chdir ..", _chdir(".."));
  Note("unlink made", unlink("made"));
  Note("chdir missing", chdir("missing"));
  Note("rmdir made, not empty", rmdir("made"));
  Note("unlink made\\kept.txt", unlink("made\\kept.txt"));
  getcwd(here, sizeof here);
  Note("_chdir C:\\ and back", _chdir("C:\\") == 0 ? chdir(here) : -1);
  Note("remove made", remove("made"));
  Note("rmdir made", rmdir("made"));
  Note("_rmdir made", _rmdir("made"));
}
