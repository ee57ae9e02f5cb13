/* What mutate_table.sh's faults break: a sum, a loop that ends, a greeting nobody checks. */
#include <stdio.h>
#include <string.h>

static int add(int a, int b) { return a + b; }

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (strcmp(argv[1], "add") == 0) return add(2, 2) == 4 ? 0 : 1;
  if (strcmp(argv[1], "end") == 0) {
    volatile int done = 1; /* once, twice */
    while (!done) {
    }
    return 0;
  }
  puts("hello");
  return 0;
}
