#include <gtest/gtest.h>

#include <string>

#include "display/terminal/glyph_map.h"
#include "display/terminal/size_notice.h"

namespace platform::display::terminal {
namespace {

TEST(GlyphMap, EachSetShowsWhatItsTerminalHas) {
  struct Case {
    uint16_t ch;
    char32_t unicode, console, ascii;
  } cases[] = {
      {'A', U'A', U'A', U'A'},
      {0xE9, U'é', U'é', U'é'},  // text keeps its character; the locale decides in ASCII
      {0x80, U'€', U'€', U'€'},
      {0x81, U'?', U'?', U'?'},  // undefined in Windows-1252
      {0x07, U' ', U' ', U' '},  // a control character never reaches the terminal
      {kBoxHorizontal, U'─', U'─', U'-'},
      {kBoxTopLeft, U'┌', U'┌', U'+'},
      {kDoubleVertical, U'║', U'║', U'|'},
      {kShadeMedium, U'▒', U'▒', U':'},
      {kCheckMark, U'✓', U'✓', U'*'},
      {kBraille + 0x00, U'\u2800', U' ', U' '},
      {kBraille + 0xFF, U'\u28FF', U'█', U'#'},
      {kBraille + 0x1B, U'\u281B', U'▀', U':'},  // dots 1, 2, 4, 5: the upper half
      {kBraille + 0xE4, U'\u28E4', U'▄', U':'},  // dots 3, 6, 7, 8: the lower half
      {kGlyphEnd, U'\uFFFD', U'\uFFFD', U'?'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownCharacter(c.ch, GlyphSet::kUnicode), c.unicode) << std::hex << c.ch;
    EXPECT_EQ(ShownCharacter(c.ch, GlyphSet::kConsole), c.console) << std::hex << c.ch;
    EXPECT_EQ(ShownCharacter(c.ch, GlyphSet::kAscii), c.ascii) << std::hex << c.ch;
  }
}

std::string RowText(const Surface& s, int y) {
  std::string row;
  for (int x = 0; x < s.Columns(); ++x) row += static_cast<char>(s.At(x, y).ch);
  return row;
}

std::string Picture(const Surface& surface) {
  std::string all;
  for (int y = 0; y < surface.Rows(); ++y) all += RowText(surface, y) + "|\n";
  return all;
}

TEST(SizeNotice, CentredAndWrappedAtWordsToTheTerminal) {
  Surface notice(60, 15);
  notice.cursorVisible = true;
  DrawSizeNotice(notice, 72, 20);
  EXPECT_EQ(RowText(notice, 6), "            The terminal is too small: 60 x 15.             ");
  EXPECT_EQ(RowText(notice, 7), "              Please make it at least 72 x 20.              ");
  EXPECT_EQ(RowText(notice, 5), std::string(60, ' '));
  EXPECT_EQ(notice.At(12, 6).attr, kBold);
  EXPECT_EQ(notice.At(14, 7).attr, 0);
  EXPECT_FALSE(notice.cursorVisible);

  // Too narrow for a sentence a line: the words wrap, none is cut.
  Surface small(20, 5);
  DrawSizeNotice(small, 72, 20);
  EXPECT_EQ(Picture(small),
            "The terminal is too |\n"
            "   small: 20 x 5.   |\n"
            " Please make it at  |\n"
            "   least 72 x 20.   |\n"
            "                    |\n");
  EXPECT_EQ(small.At(3, 1).attr, kBold);
  EXPECT_EQ(small.At(1, 2).attr, 0);

  // Terminals down to a single cell get what fits and nothing beyond; only a word wider than
  // the whole terminal is cut.
  for (auto [columns, rows] : {std::pair{10, 1}, {1, 1}, {30, 2}, {71, 19}}) {
    Surface tiny(columns, rows);
    DrawSizeNotice(tiny, 72, 20);
    std::string all;
    for (int y = 0; y < rows; ++y) all += RowText(tiny, y);
    EXPECT_NE(all.find_first_not_of(' '), std::string::npos) << columns << " x " << rows;
  }
  Surface narrow(6, 4);
  DrawSizeNotice(narrow, 72, 20);
  EXPECT_EQ(Picture(narrow),
            " The  |\n"
            "termin|\n"
            "al is |\n"
            " too  |\n");
}

}  // namespace
}  // namespace platform::display::terminal
