// Putting text, fills and lines on a context's cells: one cell is one logical unit.
#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "gdi/raster_ops.h"

namespace platform::gdi {
namespace {

using display::Glyph;

// One row of a table searched both ways: GlyphFor goes from directions to glyph, DirectionsOf from
// glyph to directions. GlyphFor takes the first match, so the square corners must stay ahead of
// the rounded ones with the same directions.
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

// A lone direction is widened first because the table has no row for it. Left, right and down
// together (1 | 2 | 8 = 11) give the downward tee. No directions at all falls through to the
// horizontal piece.
uint16_t GlyphFor(uint8_t directions) {
  if (directions == kLeft || directions == kRight) directions = kLeft | kRight;
  if (directions == kUp || directions == kDown) directions = kUp | kDown;
  for (const LineGlyph& g : kLineGlyphs)
    if (g.directions == directions) return g.glyph;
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
      // Diagonal cross, and any style not listed above.
      return 'X';
  }
}

}  // namespace

uint8_t FontAttributes(const Object* font) {
  if (!font || font->kind != ObjectKind::kFont) return 0;
  const LOGFONT& f = font->font;
  // Weight has one threshold: FW_BOLD and heavier is bold, and a semi-bold 600 draws as normal.
  return static_cast<uint8_t>(
      (f.lfWeight >= FW_BOLD ? display::kBold : 0) | (f.lfItalic ? display::kItalic : 0) |
      (f.lfUnderline ? display::kUnderline : 0) | (f.lfStrikeOut ? display::kStrikeOut : 0));
}

// Adding the origin turns the target cell back into a logical one before the pattern is repeated.
// The wrap adds n because % keeps the sign of a negative value: for -1 and a width of 8 it goes
// -1, 7, 7, so the pattern runs on unbroken left of the origin.
uint32_t BrushPixel(const DeviceContext& dc, const Object& brush, int targetX, int targetY) {
  if (brush.brushStyle != BrushStyle::kPattern || !brush.bitmap) return ToCellColor(brush.color);
  const Bitmap& b = *brush.bitmap;
  // The pattern is laid from the context's logical origin, as a brush's origin is by default.
  auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
  const uint32_t pixel =
      AsStored(b.bitsPixel, PixelOf(b.pixels.At(wrap(targetX + dc.originX, b.width),
                                                wrap(targetY + dc.originY, b.height))));
  // A monochrome pattern is drawn in the context's text colour (black) and background colour
  // (white).
  if (b.Monochrome()) return pixel ? ToCellColor(dc.now.back) : ToCellColor(dc.now.text);
  return pixel;
}

// Dashes and dots are not in the table and give 0, so a solid line crossing a dashed one replaces
// that cell's piece instead of joining it.
uint8_t DirectionsOf(uint16_t ch) {
  for (const LineGlyph& g : kLineGlyphs)
    if (g.glyph == ch) return g.directions;
  return 0;
}

bool MixCell(DeviceContext& dc, int x, int y, uint32_t rgb) {
  if (!Rop2UsesDestination(dc.now.rop2)) return false;
  if (display::Cell* cell = CellAt(dc, x, y)) {
    const int depth = CompatibleBits(dc);
    cell->fg = AsStored(depth, Rop2Color(dc.now.rop2, rgb, cell->fg));
    cell->bg = AsStored(depth, Rop2Color(dc.now.rop2, rgb, cell->bg));
  }
  // Also true when the point is outside the clip: the operation was a mixing one, and the caller
  // has nothing left to draw.
  return true;
}

void FillWithBrush(DeviceContext& dc, const RECT& logical, const Object& brush, int rop2) {
  if (!dc.target || brush.brushStyle == BrushStyle::kNull || rop2 == R2_NOP) return;
  // These are target cells, already clipped, so the loops index the surface directly; CellAt would
  // take the origin off a second time.
  const RECT cells = TargetCells(dc, logical);
  // A mixing operation changes both colours and leaves the character, so text under the fill
  // stays. A hatched brush mixes as its plain colour here, with no hatch glyph.
  if (Rop2UsesDestination(rop2)) {
    const int depth = CompatibleBits(dc);
    for (int y = cells.top; y < cells.bottom; ++y)
      for (int x = cells.left; x < cells.right; ++x) {
        display::Cell& cell = dc.target->At(x, y);
        const uint32_t p = BrushPixel(dc, brush, x, y);
        cell.fg = AsStored(depth, Rop2Color(rop2, p, cell.fg));
        cell.bg = AsStored(depth, Rop2Color(rop2, p, cell.bg));
      }
    return;
  }
  // The operation does not read the destination on this path, so 0 stands in for it and one colour
  // serves the whole fill.
  const uint32_t color = Rop2Color(rop2, ToCellColor(brush.color), 0);
  const bool hatched = brush.brushStyle == BrushStyle::kHatched;
  for (int y = cells.top; y < cells.bottom; ++y)
    for (int x = cells.left; x < cells.right; ++x) {
      display::Cell& cell = dc.target->At(x, y);
      if (brush.brushStyle == BrushStyle::kPattern) {
        cell = display::Cell{' ', display::kPixel, cell.fg, BrushPixel(dc, brush, x, y)};
        continue;
      }
      if (!hatched) {
        // The blank shows only its background; the old foreground is carried along unseen.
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

// One character takes one cell, with no wrapping. In transparent mode each cell keeps its own
// background.
void PutText(DeviceContext& dc, int x, int y, std::string_view text, int underlineAt) {
  if (!dc.target) return;
  const uint32_t fg = ToCellColor(dc.now.text), bg = ToCellColor(dc.now.back);
  const uint8_t look = FontAttributes(FindObject(dc.now.font));
  for (size_t i = 0; i < text.size(); ++i) {
    display::Cell* cell = CellAt(dc, x + static_cast<int>(i), y);
    // Skips rather than stops, because text may start left of the clip: at x = -3 with a clip from
    // 0, the first three characters are dropped and the fourth lands in column 0.
    if (!cell) continue;
    // Through unsigned char, so that bytes above 0x7F do not turn into large glyph numbers by sign
    // extension.
    cell->ch = static_cast<unsigned char>(text[i]);
    cell->attr =
        static_cast<uint8_t>(look | (static_cast<int>(i) == underlineAt ? display::kUnderline : 0));
    cell->fg = fg;
    if (dc.now.backMode == OPAQUE) cell->bg = bg;
  }
}

const Object* DrawingPen(DeviceContext& dc) {
  const Object* pen = FindObject(dc.now.pen);
  return pen && pen->style != PS_NULL ? pen : nullptr;
}

// Only solid lines join what the cell holds. A mixing operation returns at once and leaves no line
// piece behind for later lines to join.
void AddLine(DeviceContext& dc, int x, int y, uint8_t directions, const Object& pen) {
  if (MixCell(dc, x, y, ToCellColor(pen.color))) return;
  display::Cell* cell = CellAt(dc, x, y);
  if (!cell) return;
  const bool vertical = (directions & (kLeft | kRight)) == 0;
  if (pen.style == PS_DOT) {
    cell->ch = 0xB7;  // ·
  } else if (pen.style == PS_DASH || pen.style == PS_DASHDOT || pen.style == PS_DASHDOTDOT) {
    // Dots between the dashes, every other cell or two cells in three along the line.
    const int along = vertical ? y : x;
    const int period = pen.style == PS_DASHDOT ? 2 : 3;
    // The place along the axis picks the piece, not the distance from the line's start, so
    // segments drawn one after another keep step. Dash-dot puts a dash on even cells; dash-dot-dot
    // puts one on every third, and at -1 the remainder becomes 2, a dot.
    const bool dot = pen.style != PS_DASH && ((along % period) + period) % period != 0;
    cell->ch = dot ? 0xB7 : vertical ? display::kDashVertical : display::kDashHorizontal;
  } else {
    // A horizontal piece (3) met by an upward line (4) makes 7, the upward tee.
    cell->ch = GlyphFor(static_cast<uint8_t>(DirectionsOf(cell->ch) | directions));
  }
  cell->attr = 0;
  cell->fg = PenColor(dc, pen);
}

// Unlike AddLine, ignores the piece already there. A rounded corner put here can still be joined
// later, since DirectionsOf knows it.
void PutLineGlyph(DeviceContext& dc, int x, int y, uint16_t glyph, const Object& pen) {
  if (MixCell(dc, x, y, ToCellColor(pen.color))) return;
  display::Cell* cell = CellAt(dc, x, y);
  if (!cell) return;
  cell->ch = glyph;
  cell->attr = 0;
  cell->fg = PenColor(dc, pen);
}

// Passes 0 as the destination, so it is meant for use after MixCell has returned false. The result
// is rounded to the target's depth: a pure red copy pen on a monochrome bitmap draws black.
uint32_t PenColor(const DeviceContext& dc, const Object& pen) {
  return AsStored(CompatibleBits(dc), Rop2Color(dc.now.rop2, ToCellColor(pen.color), 0));
}

}  // namespace platform::gdi
