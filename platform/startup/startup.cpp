#include <cstdio>

int main() {
  std::fputs("Skelmint: the window system is not built yet.\n", stderr);
  return 1;
}
