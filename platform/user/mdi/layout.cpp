#include "user/mdi/layout.h"

#include <algorithm>
#include <cmath>

namespace platform::user::mdi {

std::vector<RECT> TileRects(const RECT& area, int count, bool horizontal) {
  std::vector<RECT> rects;
  if (count <= 0) return rects;
  const int width = area.right - area.left, height = area.bottom - area.top;
  int rows = static_cast<int>(std::sqrt(static_cast<double>(count)));
  int columns = count / rows;
  if (horizontal) std::swap(rows, columns);
  // Columns of rows windows each, top to bottom, left to right; the last column takes the rest.
  const int columnWidth = width / columns;
  for (int c = 0, placed = 0; c < columns; ++c) {
    if (c == columns - 1) rows = count - placed;
    const int rowHeight = height / rows;
    for (int r = 0; r < rows; ++r, ++placed)
      rects.push_back(RECT{area.left + c * columnWidth, area.top + r * rowHeight,
                           area.left + (c + 1) * columnWidth, area.top + (r + 1) * rowHeight});
  }
  return rects;
}

RECT CascadeRect(const RECT& area, int index, int step) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  step = std::max(step, 1);
  // As many steps as a third of the height holds, so the last window is still two thirds high.
  const int steps = std::max(height / (3 * step), 0);
  const int at = step * (index % (steps + 1));
  const int cx = std::max(width - steps * step, 1), cy = std::max(height - steps * step, 1);
  return RECT{area.left + at, area.top + at, area.left + at + cx, area.top + at + cy};
}

}  // namespace platform::user::mdi
