// Filled shapes, rectangles of cells and single cells. A shape's outline is drawn with the pen
// in line pieces and its inside filled with the brush; an ellipse is as round as cells allow:
// a polygon of the cells its outline passes through.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

// Draws rectangles, ellipses and arcs on a context's grid of cells, and fills, inverts, sets or
// reads cells directly. The shape calls convert their coordinates with ToCells, fill the inside
// with the brush and then lay the pen's outline over it. Round shapes share one path: Oval holds
// the geometry, Ring lists the outline's cells in order, RingGlyph picks a line piece from each
// cell's neighbours and Outline draws it. Angles are in radians, counter-clockwise from the right,
// while y grows downwards, which is why y terms change sign.
constexpr double kPi = 3.14159265358979323846;

// Hands on the context's rop2, so that the inside of a rectangle follows the drawing mode;
// FillRect does not pass it.
void FillWithSelectedBrush(DeviceContext& dc, const RECT& r) {
  if (const Object* brush = FindObject(dc.now.brush)) FillWithBrush(dc, r, *brush, dc.now.rop2);
}

// The frame of a rectangle on its outer cells; rounded: the corners are arcs.
void Frame(DeviceContext& dc, const RECT& r, const Object& pen, bool rounded) {
  // The rectangle's right and bottom are exclusive: from 2 to 6 it covers columns 2 to 5, so the
  // frame's right side is column 5.
  const int right = r.right - 1, bottom = r.bottom - 1;
  if (right <= r.left) {  // one cell wide: a straight line down its column
    // The line is at least one cell long, even when r.bottom is not below r.top.
    DrawLine(dc, POINT{r.left, r.top}, POINT{r.left, bottom <= r.top ? r.top + 1 : r.bottom});
    return;
  }
  if (bottom <= r.top) {  // one cell high: a straight line along its row
    DrawLine(dc, POINT{r.left, r.top}, POINT{r.right, r.top});
    return;
  }
  // Both loops leave out the corners, which get their own pieces below.
  for (int x = r.left + 1; x < right; ++x) {
    AddLine(dc, x, r.top, kLeft | kRight, pen);
    AddLine(dc, x, bottom, kLeft | kRight, pen);
  }
  for (int y = r.top + 1; y < bottom; ++y) {
    AddLine(dc, r.left, y, kUp | kDown, pen);
    AddLine(dc, right, y, kUp | kDown, pen);
  }
  // A dotted pen takes the square corners even for a rounded rectangle.
  if (rounded && pen.style != PS_DOT) {
    PutLineGlyph(dc, r.left, r.top, display::kArcTopLeft, pen);
    PutLineGlyph(dc, right, r.top, display::kArcTopRight, pen);
    PutLineGlyph(dc, r.left, bottom, display::kArcBottomLeft, pen);
    PutLineGlyph(dc, right, bottom, display::kArcBottomRight, pen);
    return;
  }
  // Each corner names the two directions in which the sides leave it.
  AddLine(dc, r.left, r.top, kRight | kDown, pen);
  AddLine(dc, right, r.top, kLeft | kDown, pen);
  AddLine(dc, r.left, bottom, kRight | kUp, pen);
  AddLine(dc, right, bottom, kLeft | kUp, pen);
}

BOOL DrawRectangle(HDC handle, int left, int top, int right, int bottom, bool rounded) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return FALSE;
  const RECT r = ToCells(*dc, RECT{left, top, right, bottom});
  const Object* pen = DrawingPen(*dc);
  if (!pen) {
    // Without a pen the rectangle is one cell smaller each way, as the real API has it for a null
    // pen: 0,0 to 5,4 fills columns 0 to 3 and rows 0 to 2.
    FillWithSelectedBrush(*dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1});
    return TRUE;
  }
  // The outer ring is left to the frame: 0,0 to 5,4 fills columns 1 to 3 and rows 1 to 2.
  FillWithSelectedBrush(*dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
  Frame(*dc, r, *pen, rounded);
  return TRUE;
}

// An ellipse inscribed in a rectangle of cells, its outline through the outer cells.
struct Oval {
  RECT box;
  // Centre and radii are measured between the middles of the outer cells. A box from 2 to 7 covers
  // cells 2 to 6, giving cx = 4 and rx = 2; from 2 to 8 the centre falls between two cells, at
  // 4.5.
  double cx, cy, rx, ry;
  explicit Oval(const RECT& r)
      : box(r),
        cx((r.left + r.right - 1) / 2.0),
        cy((r.top + r.bottom - 1) / 2.0),
        rx((r.right - r.left - 1) / 2.0),
        ry((r.bottom - r.top - 1) / 2.0) {}
  // Counter-clockwise from the right, as the real API measures: upwards is positive.
  double AngleOf(double x, double y) const {
    // Dividing by the radii turns the oval into a circle, so the angle matches the one Ring uses
    // with cos and sin. The floor of 0.5 avoids dividing by zero when the box is one cell wide or
    // high. atan2 gives negative angles for the lower half, which move up a turn: straight down is
    // -pi/2 and becomes 3 pi/2.
    double a = std::atan2(-(y - cy) / std::max(ry, 0.5), (x - cx) / std::max(rx, 0.5));
    return a < 0 ? a + 2 * kPi : a;
  }
  bool Inside(int x, int y) const {
    // Half a cell more than the radius reaches the outer cells' edges. With rx = 2, a cell 2 to
    // the side gives 0.8 squared, 0.64, and is in; one 3 to the side gives 1.44 and is out. It
    // also keeps a zero radius from dividing by zero.
    const double dx = (x - cx) / (rx + 0.5), dy = (y - cy) / (ry + 0.5);
    return dx * dx + dy * dy <= 1.0;
  }
};

struct RingCell {
  POINT at;
  // Where on the outline the cell was met; Outline compares it with an arc's ends.
  double angle;
};

bool Same(const POINT& a, const POINT& b) {
  return a.x == b.x && a.y == b.y;
}

// The cells of the outline in order, counter-clockwise from the right: one quarter worked out
// and mirrored, so the shape is as even as its rectangle.
std::vector<RingCell> Ring(const Oval& oval) {
  const RECT& b = oval.box;
  // Enough steps that each moves by much less than a cell and none is skipped: radii 10 and 5 give
  // 68 steps for the quarter, at most about a quarter of a cell each.
  const int steps = 4 * static_cast<int>(oval.rx + oval.ry) + 8;
  std::vector<RingCell> quarter;  // the upper right, from the right end to the top
  for (int i = 0; i <= steps; ++i) {
    const double t = kPi / 2 * i / steps;
    // Ties go right and up, away from the centre, so that the mirrored half fits beside this one.
    // In a box from 0 to 6 the top has x = 2.5, which becomes 3, and its mirror image is 2.
    const POINT p{static_cast<int>(std::floor(oval.cx + oval.rx * std::cos(t) + 0.5)),
                  static_cast<int>(std::ceil(oval.cy - oval.ry * std::sin(t) - 0.5))};
    if (quarter.empty() || !Same(quarter.back().at, p)) quarter.push_back({p, t});
  }
  std::vector<RingCell> ring;
  auto add = [&](POINT p, double angle) {
    if (ring.empty() || !Same(ring.back().at, p)) ring.push_back({p, angle});
  };
  // The sum of the first and last cell, so subtracting a cell gives its opposite: a box from 2 to
  // 7 has 8, and 6 becomes 2.
  const int mirrorX = b.left + b.right - 1, mirrorY = b.top + b.bottom - 1;
  for (const RingCell& c : quarter) add(c.at, c.angle);
  // Every other quarter runs backwards, so that the walk goes on from the cell where the previous
  // one stopped and the angles keep rising.
  for (auto it = quarter.rbegin(); it != quarter.rend(); ++it)
    add(POINT{mirrorX - it->at.x, it->at.y}, kPi - it->angle);
  for (const RingCell& c : quarter) add(POINT{mirrorX - c.at.x, mirrorY - c.at.y}, kPi + c.angle);
  for (auto it = quarter.rbegin(); it != quarter.rend(); ++it)
    add(POINT{it->at.x, mirrorY - it->at.y}, 2 * kPi - it->angle);
  // The walk can end on the cell it started from. Left in, that cell would be its own neighbour
  // when Outline wraps round.
  if (ring.size() > 1 && Same(ring.front().at, ring.back().at)) ring.pop_back();
  return ring;
}

// The piece for a cell of the outline from where its neighbours along it lie: a slant where the
// outline steps diagonally, a straight piece or a rounded corner where it turns.
uint16_t RingGlyph(const POINT& at, const POINT* before, const POINT* after) {
  uint8_t directions = 0;
  int slants = 0, falling = 0;
  for (const POINT* n : {before, after}) {
    // A null neighbour marks the end of an arc or an outline of a single cell; the piece then
    // follows the other one alone.
    if (!n) continue;
    const int dx = n->x - at.x, dy = n->y - at.y;
    if (dx != 0 && dy != 0) {
      ++slants;
      // As y grows downwards, equal signs mean the line falls from upper left to lower right.
      falling += dx == dy ? 1 : 0;
    } else {
      directions |= dx < 0 ? kLeft : dx > 0 ? kRight : dy < 0 ? kUp : kDown;
    }
  }
  if (slants == 2 && falling == 1) return display::kBoxVertical;  // a point at the side
  // One slanted neighbour decides the piece even if the other lies straight.
  if (slants) return falling ? display::kDiagonalFalling : display::kDiagonalRising;
  switch (directions) {
    case kRight | kDown:
      return display::kArcTopLeft;
    case kLeft | kDown:
      return display::kArcTopRight;
    case kRight | kUp:
      return display::kArcBottomLeft;
    case kLeft | kUp:
      return display::kArcBottomRight;
    case kUp | kDown:
    case kUp:
    case kDown:
      return display::kBoxVertical;
    // Takes left and right together, either one alone, and a cell with no neighbours.
    default:
      return display::kBoxHorizontal;
  }
}

// Expects angles within one turn and unrolls the range past it. In degrees, from 350 to 10 becomes
// 350 to 370: 5 counts as 365 and is in, 20 as 380 and is out. Equal ends mean the full turn.
bool AngleBetween(double angle, double from, double to) {
  if (to <= from) to += 2 * kPi;
  if (angle < from) angle += 2 * kPi;
  return angle <= to;
}

// The outline, whole or from one angle to another counter-clockwise.
void Outline(DeviceContext& dc, const Oval& oval, const double* from, const double* to) {
  const Object* pen = DrawingPen(dc);
  if (!pen) return;
  const std::vector<RingCell> ring = Ring(oval);
  const size_t n = ring.size();
  // The two pointers come together: a null from means the whole outline, otherwise to is read as
  // well.
  auto shown = [&](size_t i) { return !from || AngleBetween(ring[i].angle, *from, *to); };
  for (size_t i = 0; i < n; ++i) {
    if (!shown(i)) continue;
    const size_t before = (i + n - 1) % n, after = (i + 1) % n;
    // A neighbour outside the arc counts as none, so the end piece does not bend towards a cell
    // that is not drawn. With n = 1 the wrapped index would be the cell itself.
    const POINT* b = n > 1 && shown(before) ? &ring[before].at : nullptr;
    const POINT* a = n > 1 && shown(after) ? &ring[after].at : nullptr;
    const uint16_t glyph = RingGlyph(ring[i].at, b, a);
    // Other pen styles go through AddLine with straight directions only, so slants and corners
    // become level pieces.
    if (pen->style == PS_SOLID || pen->style == PS_INSIDEFRAME)
      PutLineGlyph(dc, ring[i].at.x, ring[i].at.y, glyph, *pen);
    else
      AddLine(dc, ring[i].at.x, ring[i].at.y,
              glyph == display::kBoxVertical ? kUp | kDown : kLeft | kRight, *pen);
  }
}

void FillOval(DeviceContext& dc, const RECT& r, const Oval& oval, const double* from,
              const double* to) {
  // Without a brush the inside stays as it is. Given angles, a cell must also lie in the sector
  // between them, which makes the pie's wedge; Ellipse passes null for both.
  const Object* brush = FindObject(dc.now.brush);
  if (!brush) return;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (oval.Inside(x, y) && (!from || AngleBetween(oval.AngleOf(x, y), *from, *to)))
        FillWithBrush(dc, RECT{x, y, x + 1, y + 1}, *brush);
}

enum class ArcKind { kArc, kPie, kChord };

// The eight values are the box's left, top, right and bottom, then the x and y of the start point
// and of the end point.
BOOL DrawArc(HDC handle, const int (&v)[8], ArcKind kind) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return FALSE;
  const RECT r = ToCells(*dc, RECT{v[0], v[1], v[2], v[3]});
  if (IsEmptyRect(r)) return TRUE;
  const Oval oval(r);
  const POINT start = ToCells(*dc, POINT{v[4], v[5]}), end = ToCells(*dc, POINT{v[6], v[7]});
  // The two points need not lie on the oval; only their direction from its centre counts.
  const double from = oval.AngleOf(start.x, start.y), to = oval.AngleOf(end.x, end.y);
  // The lines of a chord or pie move the current position, which is put back at the end.
  const POINT saved = dc->now.position;
  auto endOf = [&](double angle) {
    return POINT{static_cast<int>(std::lround(oval.cx + oval.rx * std::cos(angle))),
                 static_cast<int>(std::lround(oval.cy - oval.ry * std::sin(angle)))};
  };
  if (kind == ArcKind::kChord) {
    // The inside on the arc's side of the line joining its ends, then that line.
    const POINT a = endOf(from), b = endOf(to);
    // A cross product whose sign tells the side of the line from a to b, with 0 on the line. For a
    // = (0,0) and b = (4,0), the point (2,1) gives 4 and (2,-1) gives -4.
    auto side = [&](double x, double y) {
      return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    // The middle of the arc shows which side to fill. An end at or before the start is moved up a
    // turn: in degrees, 270 to 90 gives (270 + 450) / 2 = 360, the right end.
    const double middle = (from + (to <= from ? to + 2 * kPi : to)) / 2;
    const double arcSide =
        side(oval.cx + oval.rx * std::cos(middle), oval.cy - oval.ry * std::sin(middle));
    if (const Object* brush = FindObject(dc->now.brush))
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
          if (oval.Inside(x, y) && side(x, y) * arcSide >= 0)
            FillWithBrush(*dc, RECT{x, y, x + 1, y + 1}, *brush, dc->now.rop2);
    MoveTo(*dc, b.x, b.y);
    DrawLine(*dc, b, a);
  }
  if (kind == ArcKind::kPie) {
    // Filled before the radii are drawn, so that they lie over the brush.
    FillOval(*dc, r, oval, &from, &to);
    // The two radii, from the centre to where the outline begins and ends.
    const POINT centre{static_cast<int>(std::floor(oval.cx + 0.5)),
                       static_cast<int>(std::floor(oval.cy + 0.5))};
    for (double angle : {from, to}) {
      const POINT end{static_cast<int>(std::lround(oval.cx + oval.rx * std::cos(angle))),
                      static_cast<int>(std::lround(oval.cy - oval.ry * std::sin(angle)))};
      MoveTo(*dc, centre.x, centre.y);
      DrawLine(*dc, centre, end);
    }
  }
  Outline(*dc, oval, &from, &to);
  MoveTo(*dc, saved.x, saved.y);
  return TRUE;
}

}  // namespace

// Equal sides are already empty, as right and bottom are exclusive. The round shapes check this
// before building an Oval, whose radius would be -0.5 for a width of 0.
bool IsEmptyRect(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

int WINAPI FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindContext(handle);
  Object object;
  // BrushOf also takes a system colour's index + 1, so such a value works here without a brush
  // object.
  if (!dc || !rect || !BrushOf(brush, object)) return 0;
  FillWithBrush(*dc, ToCells(*dc, *rect), object);
  return 1;
}

int WINAPI FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
  DeviceContext* dc = FindContext(handle);
  Object object;
  if (!dc || !rect || !BrushOf(brush, object)) return 0;
  const RECT r = ToCells(*dc, *rect);
  // Without this a rectangle of no height would still have a row painted by the strips below.
  if (IsEmptyRect(r)) return 1;
  FillWithBrush(*dc, RECT{r.left, r.top, r.right, r.top + 1}, object);
  FillWithBrush(*dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, object);
  FillWithBrush(*dc, RECT{r.left, r.top, r.left + 1, r.bottom}, object);
  FillWithBrush(*dc, RECT{r.right - 1, r.top, r.right, r.bottom}, object);
  return 1;
}

void WINAPI DrawFocusRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || !rect || !dc->target || IsEmptyRect(*rect)) return;
  const RECT& r = *rect;
  auto invert = [&](int x, int y) {
    if (platform::display::Cell* cell = CellAt(*dc, x, y)) {
      // Inverting twice restores the colour, so a second call with the same rectangle removes the
      // frame: 0x00FF00 becomes 0xFF00FF and then 0x00FF00 again. The mask keeps the byte above
      // the colour clear.
      cell->fg = ~cell->fg & 0xFFFFFF;
      cell->bg = ~cell->bg & 0xFFFFFF;
    }
  };
  // Each cell of the frame once, however thin the rectangle.
  for (int x = r.left; x < r.right; ++x) {
    invert(x, r.top);
    // In a rectangle one row high the bottom is the top, and a second inversion would undo the
    // first.
    if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    invert(r.left, y);
    if (r.right - 1 > r.left) invert(r.right - 1, y);
  }
}

BOOL WINAPI InvertRect(HDC handle, const RECT* rect) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || !rect) return FALSE;
  if (!dc->target) return TRUE;
  // Cut down to the target's cells, which At is then called with directly.
  const RECT cells = TargetCells(*dc, ToCells(*dc, *rect));
  for (int y = cells.top; y < cells.bottom; ++y)
    for (int x = cells.left; x < cells.right; ++x) {
      platform::display::Cell& cell = dc->target->At(x, y);
      cell.fg = ~cell.fg & 0xFFFFFF;
      cell.bg = ~cell.bg & 0xFFFFFF;
    }
  return TRUE;
}

COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF color) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return CLR_INVALID;
  const POINT at = ToCells(*dc, POINT{x, y});
  platform::display::Cell* cell = CellAt(*dc, at.x, at.y);
  if (!cell) return CLR_INVALID;
  // The colour set is the nearest the context's bitmap holds.
  const uint32_t stored = AsStored(CompatibleBits(*dc), ToCellColor(color & 0xFFFFFF));
  *cell = platform::display::Cell{' ', platform::display::kPixel, cell->fg, stored};
  // Returns the colour actually stored, which can differ from the one asked for.
  return FromCellColor(stored);
}

COLORREF WINAPI GetPixel(HDC handle, int x, int y) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return CLR_INVALID;
  const POINT at = ToCells(*dc, POINT{x, y});
  const platform::display::Cell* cell = CellAt(*dc, at.x, at.y);
  return cell ? FromCellColor(ContextPixel(*dc, *cell)) : CLR_INVALID;
}

BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawRectangle(dc, left, top, right, bottom, false);
}

// The size of the corner ellipses is ignored; a rounded corner is one arc piece in one cell.
BOOL WINAPI RoundRect(HDC dc, int left, int top, int right, int bottom, int, int) {
  return DrawRectangle(dc, left, top, right, bottom, true);
}

BOOL WINAPI Ellipse(HDC handle, int left, int top, int right, int bottom) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return FALSE;
  const RECT r = ToCells(*dc, RECT{left, top, right, bottom});
  if (IsEmptyRect(r)) return TRUE;
  const Oval oval(r);
  // The null angles ask for the whole oval, here and in the outline that follows on top.
  FillOval(*dc, r, oval, nullptr, nullptr);
  Outline(*dc, oval, nullptr, nullptr);
  return TRUE;
}

BOOL WINAPI Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
  return DrawArc(dc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd}, ArcKind::kArc);
}

BOOL WINAPI Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart,
                  int xEnd, int yEnd) {
  return DrawArc(dc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd}, ArcKind::kChord);
}

BOOL WINAPI Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                int yEnd) {
  return DrawArc(dc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd}, ArcKind::kPie);
}

}  // extern "C"
