// Polygons filled by the even-odd or the winding rule at each cell's centre and outlined with the
// pen's joined lines; flood fills spreading across the four sides of each cell.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

// Whether a cell's centre is inside the polygons by the fill mode.
bool Inside(const std::vector<std::vector<POINT>>& polygons, int mode, double x, double y) {
  // Follows a ray from the point to the right and counts the edges it meets. For the square (0,0),
  // (4,0), (4,4), (0,4) and the point (2.5, 1.5) only the edge at x = 4 lies to the right: one
  // crossing, winding 1, inside by both modes.
  int crossings = 0, winding = 0;
  for (const std::vector<POINT>& polygon : polygons) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
      const POINT a = polygon[i], b = polygon[(i + 1) % n];
      // An end exactly at height y counts as above the ray, so a corner shared by two edges that
      // pass through it is counted once. Level edges are skipped too, which keeps the division
      // below from dividing by zero.
      if ((a.y <= y) == (b.y <= y)) continue;
      const double at = a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y);
      if (at > x) {
        ++crossings;
        // Downward and upward edges cancel. Where two polygons of the same direction overlap,
        // crossings is 2 and winding is 2 or -2: outside by ALTERNATE, inside by WINDING.
        winding += b.y > a.y ? 1 : -1;
      }
    }
  }
  return mode == WINDING ? winding != 0 : crossings % 2 == 1;
}

// Fills first and outlines afterwards, so the pen's lines lie over the brush. Each polygon needs
// at least one point, because polygon[0] is read below; the API calls insist on two.
BOOL DrawPolygons(HDC handle, const std::vector<std::vector<POINT>>& polygons) {
  DeviceContext* dc = FindContext(handle);
  if (!dc) return FALSE;
  long left = 0, top = 0, right = 0, bottom = 0;
  // Lets the first point set all four sides; starting from the zeros would stretch the box to the
  // origin.
  bool first = true;
  for (const auto& polygon : polygons)
    for (const POINT& p : polygon) {
      if (first || p.x < left) left = p.x;
      if (first || p.y < top) top = p.y;
      if (first || p.x > right) right = p.x;
      if (first || p.y > bottom) bottom = p.y;
      first = false;
    }
  // Only the cells of the target are looked at, however far the points reach.
  const RECT visible =
      TargetCells(*dc, RECT{static_cast<int>(left), static_cast<int>(top),
                            static_cast<int>(right) + 1, static_cast<int>(bottom) + 1});
  if (const Object* brush = FindObject(dc->now.brush)) {
    for (int ty = visible.top; ty < visible.bottom; ++ty)
      for (int tx = visible.left; tx < visible.right; ++tx) {
        // Target cells count from the surface's corner and the points from the logical origin, so
        // the origin is added back before testing and filling.
        const int x = tx + dc->originX, y = ty + dc->originY;
        if (Inside(polygons, dc->now.polyFillMode, x + 0.5, y + 0.5))
          FillWithBrush(*dc, RECT{x, y, x + 1, y + 1}, *brush, dc->now.rop2);
      }
  }
  const POINT kept = dc->now.position;
  for (const auto& polygon : polygons) {
    MoveTo(*dc, polygon[0].x, polygon[0].y);
    for (std::size_t i = 1; i <= polygon.size(); ++i)
      DrawLine(*dc, polygon[i - 1], polygon[i % polygon.size()]);
  }
  dc->now.position = kept;
  dc->arriving = 0;
  return TRUE;
}

BOOL Flood(HDC handle, int x, int y, COLORREF color, UINT type) {
  DeviceContext* dc = FindContext(handle);
  if (!dc || (type != FLOODFILLBORDER && type != FLOODFILLSURFACE)) return FALSE;
  const display::Cell* start = CellAt(*dc, x, y);
  const Object* brush = FindObject(dc->now.brush);
  if (!start || !brush) return FALSE;
  // Reduced to what the context's bitmap can hold, as it is compared with colours read from that
  // bitmap.
  const uint32_t given = AsStored(CompatibleBits(*dc), ToCellColor(color & 0xFFFFFF));
  // Border: every cell up to the border's colour; surface: every cell of the given colour.
  auto spreads = [&](const display::Cell& cell) {
    const bool same = ContextPixel(*dc, cell) == given;
    return type == FLOODFILLBORDER ? !same : same;
  };
  // Filling fails if the starting cell itself does not qualify, for instance when it already has
  // the border's colour.
  if (!spreads(*start)) return FALSE;
  const int columns = dc->target->Columns();
  // Asks for practically the whole plane to learn which cells may be drawn on. With the limits
  // halved, even the width, 1073741823 + 1073741824, fits in an int.
  const RECT area =
      TargetCells(*dc, RECT{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2});
  std::vector<bool> seen(static_cast<std::size_t>(columns) * dc->target->Rows(), false);
  std::vector<POINT> todo{{x - dc->originX, y - dc->originY}}, filled;
  while (!todo.empty()) {
    const POINT p = todo.back();
    todo.pop_back();
    // This test has to precede the index and the call of At, since neighbours are pushed without
    // regard to the edges.
    if (p.x < area.left || p.y < area.top || p.x >= area.right || p.y >= area.bottom) continue;
    const std::size_t k = static_cast<std::size_t>(p.y) * columns + p.x;
    // A cell can be pushed by several neighbours before it is popped; seen lets it through once,
    // which also ends the loop.
    if (seen[k] || !spreads(dc->target->At(p.x, p.y))) continue;
    seen[k] = true;
    filled.push_back(p);
    todo.insert(todo.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
  }
  // Filled after the spreading, so that a brush of the border's colour stops nothing.
  for (const POINT& p : filled) {
    const int lx = p.x + dc->originX, ly = p.y + dc->originY;
    FillWithBrush(*dc, RECT{lx, ly, lx + 1, ly + 1}, *brush);
    dc->target->At(p.x, p.y).attr |= display::kPixel;
  }
  return TRUE;
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

BOOL WINAPI Polygon(HDC dc, const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  return DrawPolygons(dc, {std::vector<POINT>(points, points + count)});
}

BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
  if (!points || !counts || polygons <= 0) return FALSE;
  std::vector<std::vector<POINT>> all;
  for (int i = 0; i < polygons; ++i) {
    // Every count is checked before anything is drawn, so a bad one in the middle leaves the
    // target untouched. Counts of 3 and 4 take points 0 to 2 and 3 to 6.
    if (counts[i] < 2) return FALSE;
    all.emplace_back(points, points + counts[i]);
    points += counts[i];
  }
  return DrawPolygons(dc, all);
}

int WINAPI SetPolyFillMode(HDC dc, int mode) {
  DeviceContext* context = FindContext(dc);
  if (!context || (mode != ALTERNATE && mode != WINDING)) return 0;
  // Returns the mode it replaces. Neither mode is 0, so 0 is free to mean failure.
  return std::exchange(context->now.polyFillMode, mode);
}

int WINAPI GetPolyFillMode(HDC dc) {
  DeviceContext* context = FindContext(dc);
  return context ? context->now.polyFillMode : 0;
}

BOOL WINAPI FloodFill(HDC dc, int x, int y, COLORREF color) {
  return Flood(dc, x, y, color, FLOODFILLBORDER);
}

BOOL WINAPI ExtFloodFill(HDC dc, int x, int y, COLORREF color, UINT type) {
  return Flood(dc, x, y, color, type);
}

COLORREF WINAPI GetNearestColor(HDC dc, COLORREF color) {
  DeviceContext* context = FindContext(dc);
  if (!context) return CLR_INVALID;
  // Draws nothing; it takes the same conversion as the colour Flood compares with.
  return FromCellColor(AsStored(CompatibleBits(*context), ToCellColor(color & 0xFFFFFF)));
}

}  // extern "C"
