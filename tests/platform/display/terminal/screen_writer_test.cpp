/*
 * Pins down, byte for byte, what a ScreenWriter sends to bring a terminal from the cells it last
 * showed to the cells now wanted. A fake terminal description supplies the control strings, and a
 * small harness holds the wanted grid and collects the writer's output. Constructing the harness
 * paints the first screen, so later updates start from a known cursor, colour and contents. The
 * table tests then make one change to set the scene and a second whose output is compared, so an
 * expected string depends on where the first left the cursor and attributes.
 */
#include "display/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::display::terminal {
namespace {

// An xterm-like terminal's strings, each spelled out, so the expected bytes can be read.
TerminalStrings Strings() {
  TerminalStrings s;
  s.clear = "\033[H\033[2J";
  s.clearToLineEnd = "\033[K";
  s.carriageReturn = "\r";
  s.home = "\033[H";
  s.left = "\b";
  s.resetAttrs = "\033(B\033[m";
  s.bold = "\033[1m";
  s.dim = "\033[2m";
  s.underline = "\033[4m";
  s.underlineOff = "\033[24m";
  s.reverse = "\033[7m";
  s.hideCursor = "\033[?25l";
  s.showCursor = "\033[?25h";
  s.marginsOff = "\033[?7l";
  s.marginsOn = "\033[?7h";
  // Rows and columns count from 0 here and from 1 in the sequence: row 3, column 19 becomes
  // ESC[4;20H.
  s.moveTo = [](int row, int column) {
    return "\033[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  };
  // The offset is 1 for positions, which the terminal counts from 1, and 0 for distances, counts
  // and colour numbers: column(15) gives ESC[16G, eraseChars(12) gives ESC[12X.
  auto csi = [](const char* prefix, int offset, char final) {
    return [=](int n) { return prefix + std::to_string(n + offset) + final; };
  };
  s.column = csi("\033[", 1, 'G');
  s.row = csi("\033[", 1, 'd');
  s.right = csi("\033[", 0, 'C');
  s.leftBy = csi("\033[", 0, 'D');
  s.down = csi("\033[", 0, 'B');
  s.up = csi("\033[", 0, 'A');
  s.eraseChars = csi("\033[", 0, 'X');
  s.fg = csi("\033[38;5;", 0, 'm');
  s.bg = csi("\033[48;5;", 0, 'm');
  // The most capable case is the default; tests switch these off singly. Italic, strike-out and
  // cursor shape strings are not set here, so a test that wants them must add them.
  s.autoMargins = s.lateWrap = s.eraseInColour = true;
  return s;
}

constexpr int kColumns = 20, kRows = 4;
// Foreground 0 on background 30. Every harness cell starts as a blank in this look, so the first
// clear leaves background 30 in force and later desktop cells need no background sequence.
constexpr CellLook kDesktop{0, 30};
// The fourth value is the underline flag, the third bold.
constexpr CellLook kField{16, 231, false, true};
// The last two flags are italic and strike-out, which a terminal may lack.
constexpr CellLook kStyled{16, 231, false, false, false, false, true, true};

TerminalCell At(const char* text, CellLook look) {
  return TerminalCell::Of(text, look);
}

// A writer over a fake terminal, with the screen it is to show: every update's bytes land in
// sent.
struct Screen {
  // The callback keeps a pointer to this object, so a Screen must not be copied or moved. The
  // update in the body paints the desktop with the caret hidden.
  explicit Screen(TerminalStrings strings = Strings())
      : writer(std::move(strings), [this](std::string_view bytes) { sent += bytes; }) {
    Resize(kColumns, kRows);
    writer.Update(Cells(), false, 0, 0);
  }
  void Resize(int columns, int rows) {
    this->columns = columns;
    // Refilling drops every cell set earlier, so a change that resizes must call this before Want.
    cells.assign(static_cast<size_t>(columns) * rows, At(" ", kDesktop));
    writer.Resize(columns, rows);
  }
  // Cells lie row by row, and nothing checks the bounds: x and y must be inside the current size.
  void Want(int x, int y, const TerminalCell& cell) { cells[y * columns + x] = cell; }
  void Forget(bool cursorHidden) { writer.Forget(cursorHidden); }
  WantedCells Cells() const {
    // Reads the grid when the writer asks, not when the function is made, so it sees the latest
    // Want and Resize.
    return [this](int x, int y) { return cells[y * columns + x]; };
  }
  // What an update sends after the changes.
  template <typename Change>
  std::string After(Change change, bool caret = false, int caretX = 0, int caretY = 0) {
    // Cleared before the change rather than after it, so anything a Resize or Forget sent would be
    // compared as well.
    sent.clear();
    change(*this);
    writer.Update(Cells(), caret, caretX, caretY);
    return sent;
  }
  std::string sent;
  int columns = 0;
  std::vector<TerminalCell> cells;
  // Declared last so that the string its callback appends to is built before it and destroyed
  // after it.
  ScreenWriter writer;
};

TEST(ScreenWriter, SendsOnlyTheChangeWithTheCheapestMoveAndAttributes) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> before, change;
    const char* expected;
    bool caret = false;  // shown just after the changed cell, before and after
  };
  auto nothing = [](Screen&) {};
  // Moves are weighed by length. With the cursor at column 6, two blanks cost two bytes against
  // four for ESC[2C. After the last column a pending wrap makes the position uncertain, so the
  // shorter return and row move gives way to a full address.
  const Case cases[] = {
      {"a character typed after the last one: no move, no attributes",
       [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) { w.Want(6, 1, At("b", kField)); }, "b"},
      {"only the colour that differs is set", [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) {
         // Differs from the field look in the background alone, so foreground 16 and the underline
         // are not sent again.
         w.Want(6, 1, At("b", CellLook{16, 18, false, true}));
       },
       "\033[48;5;18mb"},
      {"an attribute switched off alone", [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) {
         w.Want(6, 1, At("b", CellLook{16, 231}));
       },
       "\033[24mb"},
      {"several changes in one sequence", [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) {
         // Leaving the field look takes underline off (24), bold on (1) and both colours, joined
         // by semicolons in a single sequence.
         w.Want(6, 1, At("b", CellLook{9, 18, true}));
       },
       "\033[24;1;38;5;9;48;5;18mb"},
      {"a gap of two cells is written again rather than jumped",
       [](Screen& w) { w.Want(5, 1, At("a", kDesktop)); },
       [](Screen& w) { w.Want(8, 1, At("b", kDesktop)); }, "  b"},
      {"further along the row: a relative move", [](Screen& w) { w.Want(1, 1, At("a", kDesktop)); },
       [](Screen& w) { w.Want(15, 1, At("b", kDesktop)); }, "\033[16Gb"},
      {"the start of the next row: return and down",
       [](Screen& w) { w.Want(5, 1, At("a", kDesktop)); },
       [](Screen& w) { w.Want(0, 2, At("b", kDesktop)); }, "\r\033[3db"},
      {"after the last column the cursor is not known: an absolute move",
       [](Screen& w) { w.Want(kColumns - 1, 1, At("a", kDesktop)); },
       [](Screen& w) { w.Want(0, 2, At("b", kDesktop)); }, "\033[3;1Hb"},
      {"... to a row's first cell: the move, home only for the first row's",
       [](Screen& w) { w.Want(kColumns - 1, 0, At("a", kDesktop)); },
       [](Screen& w) { w.Want(0, 1, At("b", kDesktop)); }, "\033[2;1Hb"},
      {"... and home for that", [](Screen& w) { w.Want(kColumns - 1, 1, At("a", kDesktop)); },
       [](Screen& w) { w.Want(0, 0, At("b", kDesktop)); }, "\033[Hb"},
      {"the caret after the character typed needs no move",
       [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) { w.Want(6, 1, At("b", kField)); }, "b", true},
      {"box drawing: three bytes, one cell, and the next cell needs no move", nothing,
       [](Screen& w) {
         // The cursor must advance by cells, not bytes: three bytes at column 3 leave it at column
         // 4. Background 30 is already set, so just the foreground is sent.
         w.Want(3, 2, At("\xe2\x95\x90", kDesktop));
         w.Want(4, 2, At("\xe2\x95\x97", kDesktop));
         w.Want(5, 2, At("x", kDesktop));
       },
       "\033[3;4H\033[38;5;0m\xe2\x95\x90\xe2\x95\x97x"},
      {"the rest of a row blank: erased to its end", nothing,
       [](Screen& w) {
         // The run reaches column 19, the last, so erasing to the line end fits. The background
         // goes first because the erase fills with it; blanks need no foreground.
         for (int x = 4; x < kColumns; ++x) w.Want(x, 3, At(" ", CellLook{0, 231}));
       },
       "\033[4;5H\033[48;5;231m\033[K"},
      {"a blank run inside a row: erased", nothing,
       [](Screen& w) {
         // Columns 2 to 13 are twelve blanks: the erase takes five bytes instead of twelve, and
         // with nothing to write after it no move is needed.
         for (int x = 2; x < 14; ++x) w.Want(x, 3, At(" ", CellLook{0, 231}));
       },
       "\033[4;3H\033[48;5;231m\033[12X"},
      {"seven blanks before a character: written, since an erase would need a move after it",
       nothing,
       [](Screen& w) {
         // Seven blanks cost seven bytes. ESC[7X takes four and leaves the cursor in place, and
         // ESC[7C to reach the b takes four more, eight in all.
         for (int x = 2; x < 9; ++x) w.Want(x, 3, At(" ", CellLook{0, 231}));
         w.Want(9, 3, At("b", CellLook{0, 231}));
       },
       "\033[4;3H\033[48;5;231m       \033[38;5;0mb"},
  };
  for (const Case& c : cases) {
    Screen screen;
    // The caret goes just after each changed cell, column 6 after the a and 7 after the b, where
    // writing has already left the cursor.
    screen.After(c.before, c.caret, 6, 1);
    EXPECT_EQ(screen.After(c.change, c.caret, 7, 1), c.expected) << c.what;
  }
}

// What one terminal lacks or does its own way, each case beside the xterm-like strings.
TEST(ScreenWriter, KeepsToWhatTheTerminalCanDo) {
  struct Case {
    const char* what;
    std::function<void(TerminalStrings&)> terminal;
    std::function<void(Screen&)> before, change;
    std::string expected;
  };
  auto nothing = [](Screen&) {};
  // A character in the last cell of the last row can scroll the whole screen if the terminal wraps
  // at once, so this cell needs the margins off or must be skipped.
  auto corner = [](Screen& w) { w.Want(kColumns - 1, kRows - 1, At("z", kDesktop)); };
  const Case cases[] = {
      {"the bottom-right cell where wrapping waits for the next character", [](TerminalStrings&) {},
       nothing, corner, "\033[4;20H\033[38;5;0mz"},
      {"... where it wraps at once: written with the margins off",
       [](TerminalStrings& s) { s.lateWrap = false; }, nothing, corner,
       "\033[4;20H\033[38;5;0m\033[?7lz\033[?7h"},
      {"... where it wraps at once and the margins stay: left alone, never scrolled",
       [](TerminalStrings& s) {
         s.lateWrap = false;
         s.marginsOff = s.marginsOn = "";
       },
       nothing, corner, ""},
      {"erasing fills with the default background: blanks are written",
       [](TerminalStrings& s) { s.eraseInColour = false; }, nothing,
       [](Screen& w) {
         for (int x = 2; x < 14; ++x) w.Want(x, 3, At(" ", CellLook{0, 231}));
       },
       "\033[4;3H\033[48;5;231m" + std::string(12, ' ')},
      {"... also where that colour is the terminal's first",
       [](TerminalStrings& s) { s.eraseInColour = false; }, nothing,
       [](Screen& w) {
         // Background 0 is a palette colour, not the terminal's default, which is -1; confusing
         // them would let the erase leave the wrong colour.
         for (int x = 2; x < 14; ++x) w.Want(x, 3, At(" ", CellLook{0, 0}));
       },
       "\033[4;3H\033[48;5;0m" + std::string(12, ' ')},
      {"... but the default background itself is erased",
       [](TerminalStrings& s) { s.eraseInColour = false; }, nothing,
       [](Screen& w) {
         for (int x = 2; x < 14; ++x) w.Want(x, 3, At(" ", CellLook{0, -1}));
       },
       "\033[4;3H\033[49m\033[12X"},
      {"underline not shown beside colours: left out",
       [](TerminalStrings& s) { s.attrsWithoutColour = TerminalCell::kUnderline; }, nothing,
       [](Screen& w) { w.Want(6, 1, At("b", kField)); }, "\033[2;7H\033[38;5;16;48;5;231mb"},
      {"a font's italic and strike-out where the terminal has them",
       [](TerminalStrings& s) {
         s.italic = "\033[3m";
         s.strikeOut = "\033[9m";
       },
       nothing, [](Screen& w) { w.Want(6, 1, At("b", kStyled)); },
       "\033[2;7H\033[3;9;38;5;16;48;5;231mb"},
      {"... and their end alone",
       [](TerminalStrings& s) {
         s.italic = "\033[3m";
         s.strikeOut = "\033[9m";
       },
       [](Screen& w) { w.Want(5, 1, At("a", kStyled)); },
       [](Screen& w) {
         // The ends 23 and 29 are expected although the case supplies just the starting strings.
         w.Want(6, 1, At("b", CellLook{16, 231}));
       },
       "\033[23;29mb"},
      {"... where it lacks them: left out", [](TerminalStrings&) {}, nothing,
       [](Screen& w) { w.Want(6, 1, At("b", kStyled)); }, "\033[2;7H\033[38;5;16;48;5;231mb"},
      {"an underline end that ends everything: a reset, then the colours again",
       [](TerminalStrings& s) {
         // With this underline end the colours are lost too, so both must be sent again though
         // only the underline differs between the two cells.
         s.resetAttrs = "\033[m\017";
         s.underlineOff = "\033[m";
       },
       [](Screen& w) { w.Want(5, 1, At("a", kField)); },
       [](Screen& w) {
         w.Want(6, 1, At("b", CellLook{16, 231}));
       },
       "\033[m\017\033[38;5;16m\033[48;5;231mb"},
  };
  for (const Case& c : cases) {
    TerminalStrings strings = Strings();
    c.terminal(strings);
    // The strings must be altered before this point, since the writer receives them at
    // construction.
    Screen screen(strings);
    screen.After(c.before);
    EXPECT_EQ(screen.After(c.change), c.expected) << c.what;
  }
}

TEST(ScreenWriter, RepaintsWholeAfterAResizeOrTheTerminalTakenAgain) {
  Screen screen;
  // The background is merged into the reset as 0;48;5;30 and precedes the clear, so that one clear
  // paints all 80 desktop cells.
  EXPECT_EQ(screen.sent, "\033[?25l\033(B\033[0;48;5;30m\033[H\033[2J")
      << "the first update clears to the colour of most blank cells and writes nothing else";

  // Smaller, with a field: everything is sent again, from a cleared screen.
  std::string resized = screen.After([](Screen& w) {
    w.Resize(12, 3);
    w.Want(2, 1, At("A", kField));
    w.Want(3, 1, At("B", kField));
  });
  // Of 36 cells, 34 are desktop blanks covered by the clear, leaving A and B to write. The cursor
  // is still hidden from the first update, so it is not hidden again.
  EXPECT_EQ(resized, "\033(B\033[0;48;5;30m\033[H\033[2J\033[2;3H\033[4;38;5;16;48;5;231mAB");

  // After a suspend the terminal's attributes were reset: the next change starts from a reset
  // and an absolute move, and the cursor is shown again where the caret is.
  std::string resumed = screen.After([](Screen& w) { w.Forget(true); }, true, 4, 1);
  // Writing B at column 3 leaves the cursor at column 4, the caret's place, so showing it needs no
  // move.
  EXPECT_EQ(resumed,
            "\033(B\033[0;48;5;30m\033[H\033[2J\033[2;3H\033[4;38;5;16;48;5;231mAB"
            "\033[?25h");
  EXPECT_EQ(screen.After([](Screen&) {}, true, 4, 1), "") << "nothing changed";
}

// The caret's shape is sent where it changes, only with the cursor shown and only to a terminal
// that can take it; the terminal's own shape comes back through its reset string.
TEST(ScreenWriter, TheCursorsShapeFollowsTheCaret) {
  TerminalStrings strings = Strings();
  strings.cursorStyle = [](int n) { return "\033[" + std::to_string(n) + " q"; };
  strings.cursorStyleReset = "\033[2 q";
  Screen screen(strings);
  auto update = [&](bool caret, int style) {
    screen.sent.clear();
    screen.writer.Update(screen.Cells(), caret, 1, 1, style);
    return screen.sent;
  };
  // From the top left, the row move keeps column 0, and rewriting one blank reaches column 1 more
  // cheaply than a move. The shape precedes the show, so the cursor never appears in its old one.
  EXPECT_EQ(update(true, 5), "\033[2d \033[5 q\033[?25h");
  EXPECT_EQ(update(true, 5), "");
  EXPECT_EQ(update(false, 1), "\033[?25l") << "a hidden caret's shape waits";
  EXPECT_EQ(update(true, 1), "\033[1 q\033[?25h");
  // Style 0 stands for the terminal's own shape and sends the reset string; the cursor is already
  // shown, so nothing else follows.
  EXPECT_EQ(update(true, 0), "\033[2 q");
  Screen plain;  // no way to change the shape: nothing is sent for it
  // Drops the bytes of the constructor's first paint, since Update is called here without After.
  plain.sent.clear();
  plain.writer.Update(plain.Cells(), true, 1, 1, 5);
  EXPECT_EQ(plain.sent, "\033[2d \033[?25h");
}

}  // namespace
}  // namespace platform::display::terminal
