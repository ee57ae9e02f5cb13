// capture_svg COLUMNS ROWS < capture > picture.svg: a screen captured with tmux capture-pane -e
// turned into an SVG picture.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>

#include "screen_capture.h"
#include "svg_picture.h"

int main(int argc, char** argv) {
  int columns = argc == 3 ? std::atoi(argv[1]) : 0, rows = argc == 3 ? std::atoi(argv[2]) : 0;
  if (columns <= 0 || rows <= 0 || columns > 1000 || rows > 1000) {
    std::fputs("usage: capture_svg COLUMNS ROWS < capture > picture.svg\n", stderr);
    return 2;
  }
  std::string capture{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  std::cout << pictures::SvgPicture(pictures::ReadCapture(capture, columns, rows));
  return std::cout.flush() ? 0 : 1;
}
