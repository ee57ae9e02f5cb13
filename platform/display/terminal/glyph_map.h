// What a cell's character becomes on the terminal: Windows-1252 text as Unicode, the glyphs the
// set lacks as box drawing, blocks and braille where the terminal has them, ASCII where not.
#ifndef PLATFORM_DISPLAY_TERMINAL_GLYPH_MAP_H
#define PLATFORM_DISPLAY_TERMINAL_GLYPH_MAP_H

#include <cstdint>

namespace platform::display::terminal {

enum class GlyphSet {
  kUnicode,  // a UTF-8 terminal with box drawing, blocks and braille
  kConsole,  // UTF-8, but a console font without braille: braille becomes half blocks
  kAscii,    // no UTF-8: glyphs as + - | # and the like
};

// The Unicode character to show for a cell's character (a Surface glyph or an 8-bit character).
// Text characters keep their code point in every set; whether the locale can show one beyond
// ASCII is the driver's to find out.
char32_t ShownCharacter(uint16_t ch, GlyphSet set);

}  // namespace platform::display::terminal

#endif
