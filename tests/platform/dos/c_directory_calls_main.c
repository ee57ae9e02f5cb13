/* c_directory_calls.c as a program of its own, built for the real API: the log into the file
   its argument names. */
#include <stdio.h>

#include "c_directory_calls.h"

int main(int argc, char** argv) {
  static char log[4096];
  FILE* file;

  if (argc != 2) return 2;
  CDirectoryCalls(log, sizeof log);
  file = fopen(argv[1], "wb");
  if (file == NULL) return 1;
  fputs(log, file);
  return fclose(file) == 0 ? 0 : 1;
}
