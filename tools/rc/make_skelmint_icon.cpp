// Draws the program's icon and writes it as an .ico file: an empty window with the indented
// lines of a program's skeleton in it, black strokes on a transparent ground, 64 x 64, 1 bit a
// pixel. Run by hand when the picture changes; the build uses the committed file.
//   make_skelmint_icon resources/skelmint.ico
#include <cstdio>
#include <fstream>

#include "ico_file.h"

namespace {

constexpr int kSide = 64;

struct Canvas {
  platform::res::IconImage image;

  Canvas() {
    image.width = image.height = kSide;
    image.bitCount = 1;
    image.palette = {0x000000, 0xFFFFFF};
    // Ground: the AND mask keeps the screen, the XOR bits (index 0) leave it unchanged.
    image.pixels.assign(kSide * kSide, 0);
    image.transparent.assign(kSide * kSide, true);
  }
  void Fill(int left, int top, int right, int bottom) {  // inclusive
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) image.transparent[y * kSide + x] = false;
    }
  }
  void Frame(int left, int top, int right, int bottom, int thickness) {
    Fill(left, top, right, top + thickness - 1);
    Fill(left, bottom - thickness + 1, right, bottom);
    Fill(left, top, left + thickness - 1, bottom);
    Fill(right - thickness + 1, top, right, bottom);
  }
};

platform::res::IconImage Draw() {
  Canvas c;
  c.Frame(3, 4, 60, 59, 2);  // the window
  c.Fill(3, 14, 60, 15);     // under its title bar
  c.Frame(7, 7, 12, 11, 1);  // the title bar's box
  c.Fill(17, 9, 52, 9);      // the title
  struct Line {
    int indent, length;
  };
  // The skeleton: lines of a program, indented by nesting.
  constexpr Line kLines[] = {{0, 30}, {6, 34}, {6, 18}, {12, 28}, {12, 20}, {6, 12}, {0, 8}};
  int y = 20;
  for (const Line& line : kLines) {
    c.Fill(9 + line.indent, y, 9 + line.indent + line.length, y + 2);
    y += 5;
  }
  return c.image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_skelmint_icon FILE.ico\n");
    return 2;
  }
  rc::IcoImage image;
  image.data = platform::res::WriteIconImage(Draw());
  image.entry.width = image.entry.height = kSide;
  image.entry.colorCount = 2;
  image.entry.planes = 1;
  image.entry.bitCount = 1;
  std::vector<uint8_t> bytes = rc::WriteIcoFile({image});
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "make_skelmint_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
