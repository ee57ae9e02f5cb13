// Lines from the current position, drawn with the line pieces. As on the real API the last
// point of a line is not drawn; a line that ends on another line, or closes its figure, joins it
// there, so corners, tees and crossings meet.
#include <cstdlib>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "gdi/raster_ops.h"

namespace platform::gdi {
namespace {

uint8_t Opposite(uint8_t direction) {
  switch (direction) {
    case kLeft:
      return kRight;
    case kRight:
      return kLeft;
    case kUp:
      return kDown;
    case kDown:
      return kUp;
    default:
      return 0;
  }
}

void StraightLine(DeviceContext& dc, POINT from, POINT to, const Object& pen) {
  const int dx = to.x > from.x ? 1 : to.x < from.x ? -1 : 0;
  const int dy = to.y > from.y ? 1 : to.y < from.y ? -1 : 0;
  const uint8_t toward = dx > 0 ? kRight : dx < 0 ? kLeft : dy > 0 ? kDown : kUp;
  const uint8_t back = Opposite(toward);
  const int steps = std::abs(to.x - from.x) + std::abs(to.y - from.y);
  for (int i = 0; i < steps; ++i) {
    const int x = from.x + dx * i, y = from.y + dy * i;
    uint8_t directions = toward | back;
    if (i == 0) {
      const display::Cell* cell = CellAt(dc, x, y);
      const bool onLine = cell && DirectionsOf(cell->ch) != 0;
      // A line from the end of the last one turns there; one that starts on another line
      // branches off it.
      if (dc.arriving)
        directions = toward | dc.arriving;
      else if (onLine)
        directions = toward;
    }
    AddLine(dc, x, y, directions, pen);
  }
  if (dc.figureLeaving == 0) dc.figureLeaving = toward;
  dc.arriving = back;
  if (to.x == dc.figureStart.x && to.y == dc.figureStart.y) {
    if (display::Cell* cell = CellAt(dc, to.x, to.y); cell && DirectionsOf(cell->ch)) {
      cell->ch = 0;  // the figure's first cell becomes the corner that closes it
      AddLine(dc, to.x, to.y, dc.figureLeaving | back, pen);
    }
    return;
  }
  if (const display::Cell* cell = CellAt(dc, to.x, to.y); cell && DirectionsOf(cell->ch))
    AddLine(dc, to.x, to.y, back, pen);
}

// A slanting line, cell by cell, in pieces that follow its slope.
void SlantingLine(DeviceContext& dc, POINT from, POINT to, const Object& pen) {
  const int width = std::abs(to.x - from.x), height = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  uint16_t glyph = sx == sy ? display::kDiagonalFalling : display::kDiagonalRising;
  if (2 * height <= width) glyph = display::kBoxHorizontal;
  if (2 * width <= height) glyph = display::kBoxVertical;
  int error = width - height, x = from.x, y = from.y;
  while (x != to.x || y != to.y) {
    if (pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME)
      PutLineGlyph(dc, x, y, glyph, pen);
    else
      AddLine(dc, x, y, glyph == display::kBoxVertical ? kUp | kDown : kLeft | kRight, pen);
    const int twice = 2 * error;
    if (twice > -height) error -= height, x += sx;
    if (twice < width) error += width, y += sy;
  }
  dc.arriving = 0;
}

// A line through a raster operation that mixes with what it crosses: every cell it covers but
// its last point mixed once, joining nothing, so that the same line drawn again undoes it.
void MixedLine(DeviceContext& dc, POINT from, POINT to, const Object& pen) {
  const int width = std::abs(to.x - from.x), height = std::abs(to.y - from.y);
  const int sx = to.x > from.x ? 1 : -1, sy = to.y > from.y ? 1 : -1;
  int error = width - height, x = from.x, y = from.y;
  while (x != to.x || y != to.y) {
    MixCell(dc, x, y, ToCellColor(pen.color));
    const int twice = 2 * error;
    if (twice > -height) error -= height, x += sx;
    if (twice < width) error += width, y += sy;
  }
  dc.arriving = 0;
}

}  // namespace

void DrawLine(DeviceContext& dc, POINT from, POINT to) {
  const Object* pen = DrawingPen(dc);
  if (!pen || !dc.target || (from.x == to.x && from.y == to.y)) return;
  if (Rop2UsesDestination(dc.now.rop2)) return MixedLine(dc, from, to, *pen);
  if (from.x == to.x || from.y == to.y)
    StraightLine(dc, from, to, *pen);
  else
    SlantingLine(dc, from, to, *pen);
}

void MoveTo(DeviceContext& dc, int x, int y) {
  dc.now.position = POINT{x, y};
  dc.arriving = 0;
  dc.figureStart = POINT{x, y};
  dc.figureLeaving = 0;
}

}  // namespace platform::gdi

using platform::gdi::FindContext;
using platform::gdi::ToCells;
using platform::gdi::ToLogical;

extern "C" {

BOOL WINAPI MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
  auto* context = FindContext(dc);
  if (!context) return FALSE;
  if (previous) *previous = ToLogical(*context, context->now.position);
  const POINT to = ToCells(*context, POINT{x, y});
  platform::gdi::MoveTo(*context, to.x, to.y);
  return TRUE;
}

DWORD WINAPI MoveTo(HDC dc, int x, int y) {
  POINT previous{};
  if (!MoveToEx(dc, x, y, &previous)) return 0;
  return static_cast<DWORD>(MAKELONG(previous.x, previous.y));
}

BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT position) {
  auto* context = FindContext(dc);
  if (!context || !position) return FALSE;
  *position = ToLogical(*context, context->now.position);
  return TRUE;
}

DWORD WINAPI GetCurrentPosition(HDC dc) {
  POINT position{};
  if (!GetCurrentPositionEx(dc, &position)) return 0;
  return static_cast<DWORD>(MAKELONG(position.x, position.y));
}

BOOL WINAPI LineTo(HDC dc, int x, int y) {
  auto* context = FindContext(dc);
  if (!context) return FALSE;
  const POINT to = ToCells(*context, POINT{x, y});
  platform::gdi::DrawLine(*context, context->now.position, to);
  context->now.position = to;
  return TRUE;
}

BOOL WINAPI Polyline(HDC dc, const POINT* points, int count) {
  auto* context = FindContext(dc);
  if (!context || !points || count < 2) return FALSE;
  // The current position is neither used nor changed.
  const POINT kept = context->now.position;
  POINT from = ToCells(*context, points[0]);
  platform::gdi::MoveTo(*context, from.x, from.y);
  for (int i = 1; i < count; ++i) {
    const POINT to = ToCells(*context, points[i]);
    platform::gdi::DrawLine(*context, from, to);
    from = to;
  }
  context->now.position = kept;
  context->arriving = 0;
  return TRUE;
}

}  // extern "C"
