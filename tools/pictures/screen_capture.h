// A terminal screen as tmux's capture-pane -e gives it: UTF-8 text with SGR escape sequences,
// one line a row, read into a grid of cells with their colours.
#ifndef TOOLS_PICTURES_SCREEN_CAPTURE_H
#define TOOLS_PICTURES_SCREEN_CAPTURE_H

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// 0xRRGGBB, or kDefaultColour for the terminal's own foreground or background.
constexpr uint32_t kDefaultColour = 0xFFFFFFFF;

struct Style {
  uint32_t fg = kDefaultColour, bg = kDefaultColour;
  bool bold = false, underline = false, reverse = false;
  bool operator==(const Style&) const = default;
};

struct Cell {
  std::string text = " ";  // one character, UTF-8
  Style style;
};

struct Screen {
  int columns = 0, rows = 0;
  std::vector<Cell> cells;  // row by row
  const Cell& At(int column, int row) const { return cells[row * columns + column]; }
};

// Rows beyond `rows` and cells beyond `columns` are dropped; short rows are filled with blanks
// in the style in force at their end. Escape sequences other than SGR are skipped.
Screen ReadCapture(const std::string& capture, int columns, int rows);

// The colour of a 256-colour palette index (xterm's palette).
uint32_t PaletteColour(int index);

}  // namespace pictures

#endif
