#include "display/terminal/color_map.h"

#include <gtest/gtest.h>

namespace platform::display::terminal {
namespace {

// A count between two depths takes the lower one, so 88 colours give k16. Zero and -1 both end in
// monochrome, and a non-empty NO_COLOR wins even over 1 << 24.
TEST(ColorMap, DepthFollowsTheTerminalAndNoColor) {
  struct Case {
    int colors;
    const char* noColor;
    ColorDepth expected;
  } cases[] = {
      {1 << 24, nullptr, ColorDepth::kTrueColor},
      {256, nullptr, ColorDepth::k256},
      {88, nullptr, ColorDepth::k16},
      {16, nullptr, ColorDepth::k16},
      {8, nullptr, ColorDepth::k8},
      {0, nullptr, ColorDepth::kMonochrome},
      {-1, nullptr, ColorDepth::kMonochrome},
      {256, "1", ColorDepth::kMonochrome},
      {1 << 24, "yes", ColorDepth::kMonochrome},
      // An empty NO_COLOR asks for nothing.
      {256, "", ColorDepth::k256},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseColorDepth(c.colors, c.noColor), c.expected)
        << "colors " << c.colors << ", NO_COLOR " << (c.noColor ? c.noColor : "(unset)");
  }
}

TEST(ColorMap, TrueColourClaimTriesTheDirectColourEntry) {
  struct Case {
    const char* term;
    const char* colorterm;
    // Empty where there is no other entry to try: the name is direct already or missing, or
    // COLORTERM makes no claim that counts.
    const char* expected;
  } cases[] = {
      {"xterm-256color", "truecolor", "xterm-direct"},
      {"tmux-256color", "24bit", "tmux-direct"},
      {"xterm", "truecolor", "xterm-direct"},
      {"xterm-direct", "truecolor", ""},
      {"xterm-256color", nullptr, ""},
      {"xterm-256color", "yes", ""},
      {nullptr, "truecolor", ""},
      {"", "truecolor", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DirectColourVariant(c.term, c.colorterm), c.expected)
        << (c.term ? c.term : "(no TERM)") << " / " << (c.colorterm ? c.colorterm : "(unset)");
  }
}

TEST(ColorMap, NearestColourAtEachDepth) {
  struct Case {
    uint32_t rgb;
    ColorDepth depth;
    int expected;
  } cases[] = {
      // The platform's classic colours land on the basic colours exactly.
      {0x000000, ColorDepth::k16, 0},
      {0x000080, ColorDepth::k16, 4},
      {0x008080, ColorDepth::k16, 6},
      {0xC0C0C0, ColorDepth::k16, 7},
      {0x808080, ColorDepth::k16, 8},
      {0xFFFFFF, ColorDepth::k16, 15},
      {0x0000FF, ColorDepth::k16, 12},
      {0x101080, ColorDepth::k16, 4},  // near navy
      {0xFFFF00, ColorDepth::k16, 11},
      {0x404040, ColorDepth::k16, 0},  // as near grey as black: the first of them
      {0xFFFFFF, ColorDepth::k8, 7},
      {0x808080, ColorDepth::k8, 7},
      // 256 colours: the cube and the grey ramp only, never the retheme-able first 16.
      {0x000000, ColorDepth::k256, 16},
      {0xFFFFFF, ColorDepth::k256, 231},
      {0x000080, ColorDepth::k256, 18},   // 0, 0, 135
      {0x008080, ColorDepth::k256, 30},   // 0, 135, 135
      {0xC0C0C0, ColorDepth::k256, 250},  // grey 188
      {0x808080, ColorDepth::k256, 244},  // grey 128
      {0xFF0000, ColorDepth::k256, 196},
      {0x0D0D0D, ColorDepth::k256, 233},  // grey 18: the grey of the channels' mean, rounded
      // True colour passes RGB through, clear of the eight numbers taken as basic colours.
      {0x123456, ColorDepth::kTrueColor, 0x123456},
      {0x123457, ColorDepth::kTrueColor, 0x123457},
      {0x000000, ColorDepth::kTrueColor, 8},
      {0xFF000000 | 0x000080, ColorDepth::kTrueColor, 0x000080},
      {0x808080, ColorDepth::kMonochrome, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalColor(c.rgb, c.depth), c.expected)
        << std::hex << "rgb 0x" << c.rgb << " depth " << static_cast<int>(c.depth);
  }
}

TEST(ColorMap, EightColoursShowBrightForegroundsAsBold) {
  // White is 15 among sixteen colours; with eight only 7 is left, and bold makes up for the lost
  // brightness.
  CellLook look = LookOf(Cell{'A', 0, 0xFFFFFF, 0x000080}, ColorDepth::k8);
  EXPECT_EQ(look.fg, 7);
  EXPECT_EQ(look.bg, 4);
  EXPECT_TRUE(look.bold);
  // Bold follows the foreground alone: black text on a light background stays plain.
  EXPECT_FALSE(LookOf(Cell{'A', 0, 0x000000, 0xC0C0C0}, ColorDepth::k8).bold);
}

// Where the terminal drops underlining beside colours (the Linux console), an underlined cell,
// such as an empty edit field's, takes a background of its own so that it still shows.
TEST(ColorMap, UnderliningTheTerminalCannotShowBesideColoursBecomesABackground) {
  const Cell field{' ', kUnderline, 0x000000, 0xFFFFFF};
  const Cell dialog{' ', 0, 0x000000, 0xFFFFFF};
  for (ColorDepth depth : {ColorDepth::k8, ColorDepth::k16, ColorDepth::k256}) {
    const CellLook shown = LookOf(field, depth, false);
    EXPECT_FALSE(shown.underline) << static_cast<int>(depth);
    EXPECT_NE(shown.bg, LookOf(dialog, depth, false).bg) << static_cast<int>(depth);
    EXPECT_EQ(shown.fg, LookOf(dialog, depth, false).fg) << static_cast<int>(depth);
    const CellLook underlined = LookOf(field, depth, true);
    EXPECT_TRUE(underlined.underline) << static_cast<int>(depth);
    EXPECT_EQ(underlined.bg, LookOf(dialog, depth).bg) << static_cast<int>(depth);
  }
  EXPECT_EQ(LookOf(field, ColorDepth::k8, false).bg, 6);  // cyan
  EXPECT_EQ(LookOf(Cell{' ', kUnderline, 0xFFFFFF, 0x000080}, ColorDepth::k8, false).bg,
            4);  // blue
  // Without colours underlining is always there to show.
  EXPECT_TRUE(LookOf(field, ColorDepth::kMonochrome, false).underline);
}

TEST(ColorMap, MonochromeStaysReadable) {
  struct Case {
    const char* what;
    Cell cell;
    CellLook expected;
  } cases[] = {
      {"window text, dark on light", {'A', 0, 0x000000, 0xFFFFFF}, {}},
      {"active title bar, light on dark", {'A', 0, 0xFFFFFF, 0x000080}, {.reverse = true}},
      {"highlighted menu item", {'A', 0, 0xFFFFFF, 0x000080}, {.reverse = true}},
      {"marked to stand out", {'A', kReverse, 0x000000, 0xFFFFFF}, {.reverse = true}},
      {"mnemonic", {'F', kUnderline, 0x000000, 0xC0C0C0}, {.underline = true}},
      {"greyed text", {'A', kDim, 0x808080, 0xC0C0C0}, {.dim = true}},
      {"default button label", {'O', kBold, 0x000000, 0xC0C0C0}, {.bold = true}},
      {"desktop", {' ', 0, 0x000000, 0x008080}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookOf(c.cell, ColorDepth::kMonochrome), c.expected) << c.what;
  }
  // A pixel is shown by its shade, never reversed.
  EXPECT_EQ(LookOf(Cell{' ', kPixel, 0xFFFFFF, 0x000080}, ColorDepth::kMonochrome), CellLook{});
  // In colour the colours carry the look: reverse and dim are for monochrome only.
  CellLook colour = LookOf(Cell{'A', kReverse | kDim, 0x808080, 0xC0C0C0}, ColorDepth::k256);
  EXPECT_FALSE(colour.reverse);
  EXPECT_FALSE(colour.dim);
}

// Without colour a pixel shows as a shade of its darkness; with colour, and for any cell that is
// no blank pixel, the character stays.
TEST(ColorMap, PixelsWithoutColourAreShades) {
  struct Case {
    const char* what;
    Cell cell;
    ColorDepth depth;
    uint16_t shown;
  } cases[] = {
      {"white", {' ', kPixel, 0, 0xFFFFFF}, ColorDepth::kMonochrome, ' '},
      {"light grey", {' ', kPixel, 0, 0xC0C0C0}, ColorDepth::kMonochrome, ' '},
      {"grey", {' ', kPixel, 0, 0x808080}, ColorDepth::kMonochrome, kShadeLight},
      {"red", {' ', kPixel, 0, 0xFF0000}, ColorDepth::kMonochrome, kShadeMedium},
      {"blue", {' ', kPixel, 0, 0x0000FF}, ColorDepth::kMonochrome, kBlockFull},
      {"black", {' ', kPixel, 0, 0x000000}, ColorDepth::kMonochrome, kBlockFull},
      {"a pixel in colour", {' ', kPixel, 0, 0x000000}, ColorDepth::k16, ' '},
      {"a blank that is no pixel", {' ', 0, 0, 0x000000}, ColorDepth::kMonochrome, ' '},
      {"text over a pixel", {'A', kPixel, 0, 0x000000}, ColorDepth::kMonochrome, 'A'},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownGlyph(c.cell, c.depth), c.shown) << c.what;
}
}  // namespace
}  // namespace platform::display::terminal
