/*
 * Runs short terminal captures through ReadCapture and checks the text and colours of the cells,
 * then draws such a grid with SvgPicture and searches the markup for expected pieces. The caller
 * gives the grid as columns then rows, and the cells lie row after row. The picture test gets its
 * input from ReadCapture too, so a fault in the reader can make it fail as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen_capture.h"
#include "svg_picture.h"

namespace {

using pictures::kDefaultColour;
using pictures::ReadCapture;
using pictures::Style;

TEST(ScreenCapture, ColoursAndAttributesOfEachCell) {
  struct Case {
    const char* sgr;
    Style style;
  };
  const Case cases[] = {
      {"", Style{}},
      {"\033[31m", Style{0xcd0000, kDefaultColour}},
      {"\033[1;44m", Style{kDefaultColour, 0x0000ee, true}},
      {"\033[38;2;1;2;3m\033[48;5;16m", Style{0x010203, 0x000000}},
      {"\033[38;5;196;48;5;244m", Style{0xff0000, 0x808080}},
      {"\033[38;5;231m", Style{0xffffff, kDefaultColour}},
      {"\033[97;101m", Style{0xffffff, 0xff0000}},
      {"\033[4;7m\033[24m", Style{kDefaultColour, kDefaultColour, false, false, true}},
      {"\033[31;1m\033[m", Style{}},
      {"\033[31;1m\033[0m", Style{}},
      {"\033[31;39m", Style{}},
      {"\033[38;2;1m", Style{}},  // cut short: ignored
      {"\033[?25l\033(B", Style{}},
  };
  for (const Case& c : cases) {
    // The x takes whatever style is in force after the sequence, so cell 0, 0 shows the sequence's
    // lasting effect.
    auto screen = ReadCapture(std::string(c.sgr) + "x", 2, 1);
    EXPECT_EQ(screen.At(0, 0).text, "x") << c.sgr + 1;
    EXPECT_EQ(screen.At(0, 0).style, c.style) << c.sgr + 1;
  }
}

TEST(ScreenCapture, RowsAreCutAndFilledToTheGridKeepingTheStyleAtTheirEnd) {
  // The style carries over into the blanks tmux leaves out at a row's end and to the next row.
  auto screen = ReadCapture(
      "ab\033[44mc\nd\xe2\x95\x94"
      "efg\nh\ni\n",
      3, 2);
  ASSERT_EQ(screen.cells.size(), 6u);
  // With three columns and two rows, f and g fall past the edge and h and i below it. The three
  // bytes of the box character fill one cell.
  const char* texts[] = {"a", "b", "c", "d", "\xe2\x95\x94", "e"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen.cells[i].text, texts[i]) << i;
  EXPECT_EQ(screen.At(1, 0).style.bg, kDefaultColour);
  EXPECT_EQ(screen.At(2, 0).style.bg, 0x0000eeu);
  EXPECT_EQ(screen.At(0, 1).style.bg, 0x0000eeu);

  // No line end and no second row: both are filled with blanks in the red background.
  auto shortCapture = ReadCapture("\033[41mz", 2, 2);
  EXPECT_EQ(shortCapture.At(1, 0).text, " ");
  EXPECT_EQ(shortCapture.At(1, 1).style.bg, 0xcd0000u);
}

TEST(SvgPicture, EachCharacterOnItsCellAndOnlyOtherBackgroundsDrawn) {
  auto screen = ReadCapture("\033[44m<a&x\033[41mb\033[4mc\n", 6, 1);
  std::string svg = pictures::SvgPicture(screen, {10, 20, 0xd0d0d0, 0x000000});
  EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"20\""),
            std::string::npos);
  // Blue is the commonest background, so it fills the picture; red gets its own rectangle.
  EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"60\" height=\"20\" fill=\"#0000ee\"/>"),
            std::string::npos);
  // b and c are neighbours with the same background, so one rectangle two cells wide covers both.
  EXPECT_NE(svg.find("<rect x=\"40\" y=\"0\" width=\"20\" height=\"20\" fill=\"#cd0000\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<text x=\"0 10 20 30\" y=\"16\" fill=\"#d0d0d0\">&lt;a&amp;x</text>"),
            std::string::npos);
  EXPECT_NE(svg.find("<text x=\"40\" y=\"16\" fill=\"#d0d0d0\">b</text>"), std::string::npos);
  // The underline of c alone: column 5 starts at 50.
  EXPECT_NE(svg.find("<rect x=\"50\" y=\"18\" width=\"10\" height=\"1\" fill=\"#d0d0d0\"/>"),
            std::string::npos);
  // All six cells set a background, so the black passed in is not drawn.
  EXPECT_EQ(svg.find("#000000"), std::string::npos);
}

}  // namespace
