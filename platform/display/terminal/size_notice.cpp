/*
 * Clears the surface and draws two sentences in its middle, the first in bold. WrapWords breaks
 * both into one list of lines, which is then placed as a block; if the rows run out, the last
 * lines are left out.
 */
#include "display/terminal/size_notice.h"

#include <string>
#include <vector>

namespace platform::display::terminal {
namespace {

struct NoticeLine {
  std::string text;
  bool bold = false;
};

// Breaks text at spaces into lines of at most width characters; a word longer than a whole line
// is cut into pieces of that length.
void WrapWords(const std::string& text, int width, bool bold, std::vector<NoticeLine>& lines) {
  const size_t room = static_cast<size_t>(width);
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    // The 1 is the joining space: at width 10, "The" and "terminal" would need 12, so "The" is
    // closed as a line of its own.
    if (!line.empty() && line.size() + 1 + word.size() > room) {
      lines.push_back({line, bold});
      line.clear();
    }
    // A word this long has already pushed out the line before it, so its pieces keep their order;
    // the remainder starts the next line.
    while (word.size() > room) {
      lines.push_back({word.substr(0, room), bold});
      word.erase(0, room);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back({line, bold});
}

}  // namespace

void DrawSizeNotice(Surface& notice, int minColumns, int minRows) {
  const Cell blank{' ', 0, 0x000000, 0xC0C0C0};
  for (int y = 0; y < notice.Rows(); ++y) {
    for (int x = 0; x < notice.Columns(); ++x) notice.At(x, y) = blank;
  }
  notice.cursorVisible = false;
  // WrapWords needs a width of at least 1: with 0 its cutting loop would never end.
  if (notice.Columns() <= 0) return;
  std::vector<NoticeLine> lines;
  WrapWords("The terminal is too small: " + std::to_string(notice.Columns()) + " x " +
                std::to_string(notice.Rows()) + ".",
            notice.Columns(), true, lines);
  WrapWords("Please make it at least " + std::to_string(minColumns) + " x " +
                std::to_string(minRows) + ".",
            notice.Columns(), false, lines);
  const int count = static_cast<int>(lines.size());
  // Three lines in 10 rows start at row 3; a block that fills or exceeds the rows starts at 0.
  const int top = count < notice.Rows() ? (notice.Rows() - count) / 2 : 0;
  for (int i = 0; i < count && top + i < notice.Rows(); ++i) {
    const NoticeLine& line = lines[static_cast<size_t>(i)];
    // No line is wider than the surface, so left is never negative.
    const int left = (notice.Columns() - static_cast<int>(line.text.size())) / 2;
    for (size_t j = 0; j < line.text.size(); ++j) {
      Cell& cell = notice.At(left + static_cast<int>(j), top + i);
      cell.ch = static_cast<uint8_t>(line.text[j]);
      cell.attr = line.bold ? kBold : 0;
    }
  }
}

}  // namespace platform::display::terminal
