// Putting text, fills and lines on a context's cells: one cell is one logical unit.
#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

using display::Glyph;

// One table serves both ways: GlyphFor searches it by directions and DirectionsOf by glyph. The
// square corners must stay ahead of the rounded ones, since both carry the same directions and
// GlyphFor takes the first match.
struct LineGlyph {
  uint8_t directions;
  uint16_t glyph;
};

// Every combination of directions and the piece that draws it; a lone direction draws as the
// whole line through the cell. The rounded corners read back as the square ones.
constexpr LineGlyph kLineGlyphs[] = {
    {kLeft | kRight, display::kBoxHorizontal},
    {kUp | kDown, display::kBoxVertical},
    {kRight | kDown, display::kBoxTopLeft},
    {kLeft | kDown, display::kBoxTopRight},
    {kRight | kUp, display::kBoxBottomLeft},
    {kLeft | kUp, display::kBoxBottomRight},
    {kUp | kDown | kRight, display::kBoxTeeLeft},
    {kUp | kDown | kLeft, display::kBoxTeeRight},
    {kLeft | kRight | kDown, display::kBoxTeeDown},
    {kLeft | kRight | kUp, display::kBoxTeeUp},
    {kLeft | kRight | kUp | kDown, display::kBoxCross},
    {kRight | kDown, display::kArcTopLeft},
    {kLeft | kDown, display::kArcTopRight},
    {kRight | kUp, display::kArcBottomLeft},
    {kLeft | kUp, display::kArcBottomRight},
};

// A lone kLeft (1) is widened to kLeft | kRight (3) before the search, because the table has no
// row for a single direction.
uint16_t GlyphFor(uint8_t directions) {
  if (directions == kLeft || directions == kRight) directions = kLeft | kRight;
  if (directions == kUp || directions == kDown) directions = kUp | kDown;
  for (const LineGlyph& g : kLineGlyphs)
    if (g.directions == directions) return g.glyph;
  // The widened pairs and the table cover every nonzero mix of the four directions, so only 0 or a
  // stray higher bit gets here.
  return display::kBoxHorizontal;
}

uint16_t HatchGlyph(int hatch) {
  switch (hatch) {
    case HS_HORIZONTAL:
      return display::kBoxHorizontal;
    case HS_VERTICAL:
      return display::kBoxVertical;
    case HS_FDIAGONAL:
      return display::kDiagonalFalling;
    case HS_BDIAGONAL:
      return display::kDiagonalRising;
    case HS_CROSS:
      return display::kBoxCross;
    default:
      // HS_DIAGCROSS lands here, as does any style not listed above.
      return 'X';
  }
}

}  // namespace

uint8_t DirectionsOf(uint16_t ch) {
  for (const LineGlyph& g : kLineGlyphs)
    if (g.glyph == ch) return g.directions;
  return 0;
}

// TargetCells has already clipped the rectangle, so the loops index the target without a test per
// cell. A rectangle wholly outside gives an empty or inverted range and the loops do not run.
void FillWithBrush(DeviceContext& dc, const RECT& logical, const Object& brush) {
  if (!dc.target || brush.brushStyle == BrushStyle::kNull) return;
  const RECT cells = TargetCells(dc, logical);
  const uint32_t color = ToCellColor(brush.color);
  const bool hatched = brush.brushStyle == BrushStyle::kHatched;
  for (int y = cells.top; y < cells.bottom; ++y)
    for (int x = cells.left; x < cells.right; ++x) {
      display::Cell& cell = dc.target->At(x, y);
      if (!hatched) {
        // A solid fill wipes the character and its attributes but keeps the cell's old foreground
        // colour.
        cell = display::Cell{' ', 0, cell.fg, color};
        continue;
      }
      // The hatch in the brush's colour over the background colour, or over what is there.
      cell.ch = HatchGlyph(brush.style);
      cell.attr = 0;
      cell.fg = color;
      if (dc.now.backMode == OPAQUE) cell.bg = ToCellColor(dc.now.back);
    }
}

// Each byte takes one cell and is clipped by itself, so a text that starts left of the clip still
// shows its tail: "File" at x = -2, with origin and clip at 0, puts "le" in columns 0 and 1.
void PutText(DeviceContext& dc, int x, int y, std::string_view text, int underlineAt) {
  if (!dc.target) return;
  const uint32_t fg = ToCellColor(dc.now.text), bg = ToCellColor(dc.now.back);
  for (size_t i = 0; i < text.size(); ++i) {
    display::Cell* cell = CellAt(dc, x + static_cast<int>(i), y);
    if (!cell) continue;
    // Without the cast, a byte such as 0xE9 would be negative where char is signed and would name
    // another glyph.
    cell->ch = static_cast<unsigned char>(text[i]);
    cell->attr = static_cast<int>(i) == underlineAt ? display::kUnderline : 0;
    cell->fg = fg;
    if (dc.now.backMode == OPAQUE) cell->bg = bg;
  }
}

// A selected handle that finds no object also gives nullptr, so callers have one test for having
// nothing to draw with.
const Object* DrawingPen(DeviceContext& dc) {
  const Object* pen = FindObject(dc.now.pen);
  return pen && pen->style != PS_NULL ? pen : nullptr;
}

void AddLine(DeviceContext& dc, int x, int y, uint8_t directions, const Object& pen) {
  display::Cell* cell = CellAt(dc, x, y);
  if (!cell) return;
  // Only the dashed pens use this, to choose between their two glyphs.
  const bool vertical = (directions & (kLeft | kRight)) == 0;
  if (pen.style == PS_DOT) {
    cell->ch = 0xB7;  // ·
  } else if (pen.style == PS_DASH || pen.style == PS_DASHDOT || pen.style == PS_DASHDOTDOT) {
    cell->ch = vertical ? display::kDashVertical : display::kDashHorizontal;
  } else {
    // The new directions join those already there: a horizontal line (3) that gains kDown (8)
    // becomes 11, the tee pointing down. The dotted and dashed branches replace the glyph without
    // joining.
    cell->ch = GlyphFor(static_cast<uint8_t>(DirectionsOf(cell->ch) | directions));
  }
  cell->attr = 0;
  cell->fg = ToCellColor(pen.color);
}

// The background stays as it was. A rounded corner put here is still in the table, so a later
// AddLine with a solid pen can join it.
void PutLineGlyph(DeviceContext& dc, int x, int y, uint16_t glyph, const Object& pen) {
  display::Cell* cell = CellAt(dc, x, y);
  if (!cell) return;
  cell->ch = glyph;
  cell->attr = 0;
  cell->fg = ToCellColor(pen.color);
}

}  // namespace platform::gdi
