/*
 * Picks the one code point to show for a cell by the range its character falls in: 8-bit text goes
 * through the kernel charset, braille is worked out from its dot mask, and other glyphs are looked
 * up with FormsOf. The glyph set matters only for the last two.
 */
#include "display/terminal/glyph_map.h"

#include <bit>

#include "display/glyph_forms.h"
#include "display/surface.h"
#include "kernel/charset.h"

namespace platform::display::terminal {
namespace {

// Braille dots 1, 2, 4, 5 fill the upper half of the cell; 3, 6, 7, 8 the lower.
constexpr unsigned kUpperDots = 0x1b, kLowerDots = 0xe4;

// A half is filled from two dots up: mask 0x09 gives the upper block, while 0x05, one dot in each
// half, gives the middle dot.
char32_t BrailleAsBlocks(unsigned dots) {
  bool upper = std::popcount(dots & kUpperDots) >= 2;
  bool lower = std::popcount(dots & kLowerDots) >= 2;
  if (upper && lower) return U'█';
  if (upper) return U'▀';
  if (lower) return U'▄';
  return dots != 0 ? U'·' : U' ';
}

char BrailleAsAscii(unsigned dots) {
  int count = std::popcount(dots);
  if (count == 0) return ' ';
  if (count <= 2) return '.';
  if (count <= 5) return ':';
  return '#';
}

}  // namespace

char32_t ShownCharacter(uint16_t ch, GlyphSet set) {
  if (ch < 0x100) {
    // Control codes become blanks, since a terminal would act on them.
    if (ch < 0x20 || ch == 0x7f) return U' ';
    char32_t cp = kernel::charset::ToUnicode(static_cast<uint8_t>(ch));
    return cp == 0 ? U'?' : cp;
  }
  if (ch >= kBraille && ch < kBraille + 0x100) {
    unsigned dots = ch - kBraille;
    if (set == GlyphSet::kUnicode) return U'\u2800' + dots;
    if (set == GlyphSet::kConsole) return BrailleAsBlocks(dots);
    return static_cast<unsigned char>(BrailleAsAscii(dots));
  }
  if (const GlyphForms* forms = FormsOf(ch))
    return set == GlyphSet::kAscii ? static_cast<char32_t>(forms->ascii) : forms->unicode;
  return set == GlyphSet::kAscii ? U'?' : U'\uFFFD';
}

}  // namespace platform::display::terminal
