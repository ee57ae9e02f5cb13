/* Faults made here: some the tests see, some the compiler refuses, one no input can tell apart
   (held equivalent), and the usage status and the failure status nobody checks. */
#include <stdlib.h>

_Static_assert(sizeof(char) == 1, "a char is one byte");

static int positive(int n) { return n > 0 ? n : 0; }

int main(int argc, char** argv) {
  if (argc != 3) return 9;
  return positive(atoi(argv[1])) == atoi(argv[2]) ? 0 : 1;
}
