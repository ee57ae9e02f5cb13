// From a cell's RGB colours and attributes to what a terminal can show: true colour, the 256
// colour palette, the 16 or 8 basic colours (nearest), or monochrome with reverse, bold,
// underline and dim.
#ifndef PLATFORM_DISPLAY_TERMINAL_COLOR_MAP_H
#define PLATFORM_DISPLAY_TERMINAL_COLOR_MAP_H

#include <cstdint>
#include <string>

#include "display/surface.h"

namespace platform::display::terminal {

enum class ColorDepth { kMonochrome, k8, k16, k256, kTrueColor };

// terminfoColors: the number of colours the terminal's entry offers (2^24 for direct colour).
// noColor: the value of NO_COLOR, null when unset; any non-empty value asks for no colour.
ColorDepth ChooseColorDepth(int terminfoColors, const char* noColor);

// The terminal type to use instead of term for true colour, when COLORTERM (colorterm) says the
// terminal has it and the type's own entry may not: "xterm-256color" becomes "xterm-direct".
// Empty when there is nothing to try.
std::string DirectColourVariant(const char* term, const char* colorterm);

// The terminal's colour number for an RGB value; for true colour the RGB value itself.
int TerminalColor(uint32_t rgb, ColorDepth depth);

struct CellLook {
  int fg = -1, bg = -1;  // -1 in monochrome
  bool bold = false, underline = false, reverse = false, dim = false;
  bool italic = false, strikeOut = false;
  bool operator==(const CellLook&) const = default;
};

// underlineWithColour false: the terminal drops underlining where colours show (the Linux
// console), so an underlined cell takes a background of its own instead: an empty edit field
// still stands out from the dialog around it.
CellLook LookOf(const Cell& cell, ColorDepth depth, bool underlineWithColour = true);

// The character a cell shows: a blank pixel (kPixel) on a screen without colour is a shade of
// its colour's darkness (blank, light, medium, full); any other cell its own character.
uint16_t ShownGlyph(const Cell& cell, ColorDepth depth);

}  // namespace platform::display::terminal

#endif
