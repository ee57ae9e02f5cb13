#include "display/terminal/size_notice.h"

#include <algorithm>
#include <string>

namespace platform::display::terminal {

void DrawSizeNotice(Surface& notice, int minColumns, int minRows) {
  const Cell blank{' ', 0, 0x000000, 0xC0C0C0};
  for (int y = 0; y < notice.Rows(); ++y) {
    for (int x = 0; x < notice.Columns(); ++x) notice.At(x, y) = blank;
  }
  const std::string lines[] = {
      "The terminal is too small: " + std::to_string(notice.Columns()) + " x " +
          std::to_string(notice.Rows()) + ".",
      "Please make it at least " + std::to_string(minColumns) + " x " + std::to_string(minRows) +
          ".",
  };
  const int count = static_cast<int>(std::size(lines));
  int top = (notice.Rows() - count) / 2;
  for (int i = 0; i < count; ++i) {
    int y = top + i;
    if (y < 0 || y >= notice.Rows()) continue;
    const std::string& line = lines[i];
    int width = std::min(static_cast<int>(line.size()), notice.Columns());
    int left = (notice.Columns() - width) / 2;
    for (int j = 0; j < width; ++j) {
      Cell& cell = notice.At(left + j, y);
      cell.ch = static_cast<uint8_t>(line[j]);
      cell.attr = i == 0 ? kBold : 0;
    }
  }
  notice.cursorVisible = false;
}

}  // namespace platform::display::terminal
