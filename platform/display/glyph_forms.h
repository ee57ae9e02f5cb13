// What the glyphs of a surface stand for outside the window system: a Unicode character, and an
// ASCII one for screens that cannot show it. Braille patterns are U+2800 plus their dot mask.
#ifndef PLATFORM_DISPLAY_GLYPH_FORMS_H
#define PLATFORM_DISPLAY_GLYPH_FORMS_H

#include <cstdint>

namespace platform::display {

struct GlyphForms {
  char32_t unicode;
  char ascii;
};

// The forms of a glyph from kBoxHorizontal to kLastFormedGlyph; nullptr for any other character.
const GlyphForms* FormsOf(uint16_t glyph);

}  // namespace platform::display

#endif
