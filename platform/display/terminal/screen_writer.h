// The terminal's output: what each of its cells shows, and on each update the bytes that turn
// that into what is wanted, no more. Only changed cells are written, with the cheapest cursor
// move (none when the cell follows the last one written), attribute changes combined into one
// sequence that changes only what differs, and blank runs erased where that is shorter. The
// attributes are left as the last cell needed them: the terminal's modes reset them when the
// terminal is given back. Knows cells, attributes and the cursor; never a window.
#ifndef PLATFORM_DISPLAY_TERMINAL_SCREEN_WRITER_H
#define PLATFORM_DISPLAY_TERMINAL_SCREEN_WRITER_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "display/terminal/color_map.h"

namespace platform::display::terminal {

// A cell as the terminal shows it: its character as the bytes the terminal takes (one column
// wide) and its look in the terminal's colour numbers (-1: the terminal's default).
struct TerminalCell {
  int32_t fg = -1, bg = -1;
  char text[4] = {' ', 0, 0, 0};
  uint8_t size = 1;  // bytes of text used; 0 for a cell whose content is not known
  uint8_t attrs = 0;
  enum : uint8_t {
    kBold = 1,
    kUnderline = 2,
    kReverse = 4,
    kDim = 8,
    kItalic = 16,
    kStrikeOut = 32
  };

  static TerminalCell Of(std::string_view bytes, const CellLook& look);
  // A space that shows only its background: its foreground, bold and dim do not show.
  bool Blank() const {
    return size == 1 && text[0] == ' ' && !(attrs & (kUnderline | kReverse | kStrikeOut));
  }
  bool operator==(const TerminalCell&) const = default;
};

// The terminal's control strings, ready to send (padding applied); empty or null where the
// terminal lacks one. Parameters are zero-based rows and columns, counts, colour numbers.
struct TerminalStrings {
  std::string clear, clearToLineEnd, carriageReturn, home, left;
  std::string resetAttrs, bold, dim, underline, underlineOff, reverse;
  std::string italic, strikeOut;  // a font's; switched off by SGR 23 and 29, or by the reset
  std::string hideCursor, showCursor, marginsOff, marginsOn;
  // The cursor's shape by number (1 a blinking block, 5 a blinking bar), and back to the
  // terminal's own shape.
  std::function<std::string(int)> cursorStyle;
  std::string cursorStyleReset;
  std::function<std::string(int row, int column)> moveTo;
  std::function<std::string(int)> column, row, right, leftBy, down, up, eraseChars, fg, bg;
  bool autoMargins = false;        // writing the last column wraps...
  bool lateWrap = false;           // ...only when the next character comes
  bool eraseInColour = false;      // erasing fills with the current background, not the default
  uint8_t attrsWithoutColour = 0;  // TerminalCell attributes the terminal drops beside colours
};

// What a cell should show: asked for as an update needs it, so no copy of the wanted screen is
// kept beside the one of the terminal's.
using WantedCells = std::function<TerminalCell(int x, int y)>;

class ScreenWriter {
 public:
  // sink takes each update's bytes, in one piece.
  ScreenWriter(TerminalStrings strings, std::function<void(std::string_view)> sink);

  // A terminal of another size: nothing of it is known.
  void Resize(int columns, int rows);
  // The terminal has been given back and taken again (or changed size): its cells, attributes
  // and cursor are unknown, and the next update repaints everything. cursorHidden: the cursor is
  // known to be hidden (the terminal's modes hide it whenever they take it); otherwise its
  // visibility is unknown too.
  void Forget(bool cursorHidden);

  // Sends what differs between wanted and what the terminal shows, and leaves the cursor at the
  // caret (shown) or wherever the last change left it (hidden). caretStyle: the cursor's shape
  // by number, 0 for the terminal's own, where the terminal can change it.
  void Update(const WantedCells& wanted, bool caretVisible, int caretX, int caretY,
              int caretStyle = 0);

 private:
  TerminalCell& Shown(int x, int y) { return shown_[static_cast<size_t>(y) * columns_ + x]; }
  TerminalCell Wanted(int x, int y) const { return (*wanted_)(x, y); }
  static bool Same(const TerminalCell& shown, const TerminalCell& wanted);
  bool ClearsInto(const TerminalCell& blank) const;
  void ClearWhole();
  bool EraseFrom(int& x, int y);
  void MoveTo(int x, int y);
  std::string Horizontal(int from, int to, int y) const;
  std::string Vertical(int from, int to) const;
  void SetPen(const TerminalCell& wanted);
  void Put(int x, int y, const TerminalCell& cell);

  TerminalStrings strings_;
  std::function<void(std::string_view)> sink_;
  bool combinable_ = false;  // every attribute string is one ECMA-48 SGR, so they join into one
  int columns_ = 0, rows_ = 0;
  std::vector<TerminalCell> shown_;
  const WantedCells* wanted_ = nullptr;  // during an update
  bool forgotten_ = true;
  TerminalCell pen_;  // the attributes the next character is written with
  bool penKnown_ = false;
  int cursorX_ = 0, cursorY_ = 0;
  bool cursorKnown_ = false;
  int cursorShown_ = -1;  // -1: unknown
  int styleShown_ = 0;    // the terminal starts in its own shape
  std::string out_;
};

}  // namespace platform::display::terminal

#endif
