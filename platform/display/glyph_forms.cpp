/*
 * Finds a glyph's Unicode and ASCII forms in a constant table by its distance from kBoxHorizontal,
 * so lookup needs no search.
 */
#include "display/glyph_forms.h"

#include <iterator>

#include "display/surface.h"

namespace platform::display {
namespace {

// Indexed by glyph - kBoxHorizontal, in the order of the Glyph enumeration.
constexpr GlyphForms kForms[] = {
    {U'─', '-'}, {U'│', '|'},  {U'┌', '+'}, {U'┐', '+'}, {U'└', '+'}, {U'┘', '+'}, {U'├', '+'},
    {U'┤', '+'}, {U'═', '='},  {U'║', '|'}, {U'╔', '+'}, {U'╗', '+'}, {U'╚', '+'}, {U'╝', '+'},
    {U'✓', '*'}, {U'↑', '^'},  {U'↓', 'v'}, {U'←', '<'}, {U'→', '>'}, {U'▲', '^'}, {U'▼', 'v'},
    {U'█', '#'}, {U'▀', '"'},  {U'▄', ','}, {U'░', '.'}, {U'▒', ':'}, {U'┬', '+'}, {U'┴', '+'},
    {U'┼', '+'}, {U'╭', '+'},  {U'╮', '+'}, {U'╰', '+'}, {U'╯', '+'}, {U'╌', '-'}, {U'╎', ':'},
    {U'╱', '/'}, {U'╲', '\\'},
};
// Catches a glyph added without a row, or a row without a glyph; two rows swapped would still
// compile.
static_assert(std::size(kForms) == kLastFormedGlyph - kBoxHorizontal + 1);

}  // namespace

const GlyphForms* FormsOf(uint16_t glyph) {
  if (glyph < kBoxHorizontal || glyph > kLastFormedGlyph) return nullptr;
  // For example, kBoxHorizontal + 2 gives row 2, '┌' with '+' as its ASCII form.
  return &kForms[glyph - kBoxHorizontal];
}

}  // namespace platform::display
