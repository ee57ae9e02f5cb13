/*
 * Turns terminal output carrying escape sequences into a grid of styled cells. ReadCapture walks
 * the bytes once, keeping a row, a column and a current style. An SGR sequence is cut into numbers
 * and handed to ApplySgr, which changes that style, and printable characters are stored with
 * whatever style then holds. ApplySgr takes basic colours from kBasic and indexed ones from
 * PaletteColour, which shares the same table for its first sixteen entries.
 */
#include "screen_capture.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace pictures {
namespace {

constexpr std::array<uint32_t, 16> kBasic = {
    0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
    0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};

// The parameters of one SGR sequence; an empty one means 0.
void ApplySgr(const std::vector<int>& params, Style& style) {
  // A bare ESC[m arrives here as an empty list and resets everything, just as an explicit 0 does.
  if (params.empty()) {
    style = Style{};
    return;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    int p = params[i];
    // Extended colours: 38/48 then 5;index or 2;r;g;b.
    if ((p == 38 || p == 48) && i + 1 < params.size()) {
      uint32_t colour = kDefaultColour;
      if (params[i + 1] == 5 && i + 2 < params.size()) {
        // The index moves past the consumed arguments, so in 38;5;208;1 the 1 is next read as bold
        // and 5 and 208 are not taken for attributes.
        colour = PaletteColour(params[i + 2]);
        i += 2;
      } else if (params[i + 1] == 2 && i + 4 < params.size()) {
        colour = (static_cast<uint32_t>(params[i + 2] & 0xFF) << 16) |
                 (static_cast<uint32_t>(params[i + 3] & 0xFF) << 8) |
                 static_cast<uint32_t>(params[i + 4] & 0xFF);
        i += 4;
      } else {
        return;  // malformed: the rest cannot be read reliably
      }
      (p == 38 ? style.fg : style.bg) = colour;
      continue;
    }
    if (p == 0)
      style = Style{};
    else if (p == 1)
      style.bold = true;
    else if (p == 4)
      style.underline = true;
    else if (p == 7)
      style.reverse = true;
    else if (p == 22)
      style.bold = false;
    else if (p == 24)
      style.underline = false;
    else if (p == 27)
      style.reverse = false;
    else if (p >= 30 && p <= 37)
      style.fg = kBasic[p - 30];
    else if (p == 39)
      style.fg = kDefaultColour;
    else if (p >= 40 && p <= 47)
      style.bg = kBasic[p - 40];
    else if (p == 49)
      style.bg = kDefaultColour;
    else if (p >= 90 && p <= 97)
      style.fg = kBasic[p - 90 + 8];
    else if (p >= 100 && p <= 107)
      style.bg = kBasic[p - 100 + 8];
  }
}

// The length of the UTF-8 sequence that starts with this byte; 1 for a stray byte.
size_t SequenceLength(unsigned char lead) {
  // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up count as stray, so the caller still
  // moves forward by one.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

uint32_t PaletteColour(int index) {
  if (index < 0 || index > 255) return kDefaultColour;
  if (index < 16) return kBasic[index];
  if (index >= 232) {
    // Grey ramp: 232 gives level 8 and 255 gives 238, repeated in all three channels.
    uint32_t level = 8 + 10 * static_cast<uint32_t>(index - 232);
    return level << 16 | level << 8 | level;
  }
  // Indexes 16 to 231 form a 6x6x6 cube with red changing slowest. For 208 the cube value is 192,
  // giving steps 5, 2, 0, levels 255, 135, 0, and so 0xff8700.
  int cube = index - 16;
  auto level = [](int step) { return static_cast<uint32_t>(step == 0 ? 0 : 55 + 40 * step); };
  return level(cube / 36) << 16 | level(cube / 6 % 6) << 8 | level(cube % 6);
}

Screen ReadCapture(const std::string& capture, int columns, int rows) {
  Screen screen;
  screen.columns = columns > 0 ? columns : 0;
  screen.rows = rows > 0 ? rows : 0;
  screen.cells.resize(static_cast<size_t>(screen.columns) * screen.rows);
  // Declared outside the loop because a style lasts across line ends until another sequence
  // changes it.
  Style style;
  int row = 0, column = 0;
  auto finishRow = [&] {
    // Only the style is written; the cells already hold a space from their default.
    for (; row < screen.rows && column < screen.columns; ++column)
      screen.cells[row * screen.columns + column].style = style;
    ++row;
    column = 0;
  };
  size_t i = 0;
  while (i < capture.size() && row < screen.rows) {
    unsigned char c = static_cast<unsigned char>(capture[i]);
    if (c == '\n') {
      finishRow();
      ++i;
    } else if (c == 0x1B) {
      // CSI: parameters up to a final byte in 0x40..0x7E; only "m" changes anything.
      if (i + 1 < capture.size() && capture[i + 1] == '[') {
        // If no final byte turns up, end reaches the size of the capture, nothing is applied and
        // the main loop stops.
        size_t end = i + 2;
        while (end < capture.size() && (capture[end] < 0x40 || capture[end] > 0x7E)) ++end;
        if (end < capture.size() && capture[end] == 'm') {
          std::vector<int> params;
          std::string digits;
          // The loop includes the final byte so that the last number is stored too. ESC[1;m gives
          // 1 and 0, while ESC[m gives no parameter at all.
          for (size_t k = i + 2; k <= end; ++k) {
            char d = capture[k];
            if (d >= '0' && d <= '9') {
              // Digits past the sixth are dropped, which keeps the value within what atoi can
              // return as an int.
              if (digits.size() < 6) digits += d;
            } else if (d == ';' || d == ':' || k == end) {
              if (!(k == end && digits.empty() && params.empty()))
                params.push_back(digits.empty() ? 0 : std::atoi(digits.c_str()));
              digits.clear();
            }
          }
          ApplySgr(params, style);
        }
        i = end + 1;
      } else if (i + 1 < capture.size() &&
                 std::string_view("()*+").find(capture[i + 1]) != std::string_view::npos) {
        i += 3;  // a character set choice
      } else {
        i += 2;
      }
    } else if (c < 0x20) {
      ++i;  // other controls take no cell
    } else {
      // A character cut off by the end of the capture is shortened to the bytes that are left.
      size_t length = std::min(SequenceLength(c), capture.size() - i);
      if (column < screen.columns) {
        Cell& cell = screen.cells[row * screen.columns + column];
        cell.text = capture.substr(i, length);
        cell.style = style;
        ++column;
      }
      // Moves on even when the row is full, so surplus characters are consumed without being
      // stored.
      i += length;
    }
  }
  while (row < screen.rows) finishRow();
  return screen;
}

}  // namespace pictures
