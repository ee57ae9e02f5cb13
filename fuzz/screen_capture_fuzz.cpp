// The reader of terminal captures behind the README's pictures, on any bytes and grid sizes: the
// grid always has exactly its size, and the picture drawn from it is one closed SVG document.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen_capture.h"
#include "svg_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the grid, small enough to keep each run quick.
  const int columns = data[0] % 100, rows = data[1] % 40;
  const std::string capture(reinterpret_cast<const char*>(data + 2), size - 2);
  pictures::Screen screen = pictures::ReadCapture(capture, columns, rows);
  if (screen.columns != columns || screen.rows != rows ||
      screen.cells.size() != static_cast<std::size_t>(columns) * rows) {
    std::fputs("the grid does not have the size asked for\n", stderr);
    std::abort();
  }
  for (const pictures::Cell& cell : screen.cells) {
    if (cell.text.empty() || cell.text.size() > 4) {
      std::fputs("a cell holds no character or more than one\n", stderr);
      std::abort();
    }
  }
  std::string svg = pictures::SvgPicture(screen);
  if (svg.rfind("<svg ", 0) != 0 || svg.size() < 7 || svg.compare(svg.size() - 7, 7, "</svg>\n")) {
    std::fputs("the picture is not one SVG document\n", stderr);
    std::abort();
  }
  return 0;
}
