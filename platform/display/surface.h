// The screen as the window system draws it: a grid of character cells. The window logic draws
// here; a display driver only puts the cells on a real screen. Neither knows the other's insides.
#ifndef PLATFORM_DISPLAY_SURFACE_H
#define PLATFORM_DISPLAY_SURFACE_H

#include <cstdint>
#include <string>
#include <vector>

namespace platform::display {

// A cell's character: below 0x100 a character of the platform's 8-bit set (Windows-1252);
// from 0x100 a glyph that set lacks, which each driver shows as best its screen can.
enum Glyph : uint16_t {
  kBoxHorizontal = 0x100,
  kBoxVertical,
  kBoxTopLeft,
  kBoxTopRight,
  kBoxBottomLeft,
  kBoxBottomRight,
  kBoxTeeLeft,   // ├
  kBoxTeeRight,  // ┤
  kDoubleHorizontal,
  kDoubleVertical,
  kDoubleTopLeft,
  kDoubleTopRight,
  kDoubleBottomLeft,
  kDoubleBottomRight,
  kCheckMark,
  kArrowUp,
  kArrowDown,
  kArrowLeft,
  kArrowRight,
  kTriangleUp,
  kTriangleDown,
  kBlockFull,
  kBlockUpper,
  kBlockLower,
  kShadeLight,
  kShadeMedium,
  // Lines that GDI draws, beside the box pieces above: tees and the crossing where lines meet,
  // rounded corners, dashes and diagonals.
  kBoxTeeDown,  // ┬
  kBoxTeeUp,    // ┴
  kBoxCross,
  kArcTopLeft,
  kArcTopRight,
  kArcBottomLeft,
  kArcBottomRight,
  kDashHorizontal,
  kDashVertical,
  kDiagonalRising,   // ╱
  kDiagonalFalling,  // ╲
  kLastFormedGlyph = kDiagonalFalling,
  // Braille patterns: kBraille + the 8-bit dot mask (dots 1-8 as bits 0-7).
  kBraille = 0x200,
  kGlyphEnd = 0x300,
};

enum Attr : uint8_t {
  kUnderline = 1,
  kBold = 2,
  kReverse = 4,  // for monochrome screens: the cell stands out
  kDim = 8,
  kItalic = 16,  // a font's, where the terminal has them
  kStrikeOut = 32,
  kPixel = 64,  // a pixel drawn by GDI: where colours cannot show it, a shade shows it
};

struct Cell {
  uint16_t ch = ' ';
  uint8_t attr = 0;
  uint32_t fg = 0x000000;  // 0xRRGGBB
  uint32_t bg = 0xFFFFFF;
  bool operator==(const Cell&) const = default;
};

class Surface {
 public:
  Surface(int columns = 80, int rows = 25) { Resize(columns, rows); }
  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<size_t>(columns) * rows, Cell{});
  }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < columns_ && y < rows_; }
  Cell& At(int x, int y) { return cells_[static_cast<size_t>(y) * columns_ + x]; }
  const Cell& At(int x, int y) const { return cells_[static_cast<size_t>(y) * columns_ + x]; }

  // The caret, where the focused edit control or the program's caret wants it, as a block or a
  // bar where the terminal can show either, or in the terminal's own shape.
  enum class CursorShape : uint8_t { kTerminal, kBlock, kBar };
  int cursorX = 0, cursorY = 0;
  bool cursorVisible = false;
  CursorShape cursorShape = CursorShape::kTerminal;

 private:
  int columns_ = 0, rows_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace platform::display

#endif
