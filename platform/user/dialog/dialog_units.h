// Dialog units against cells: a cell is one average character of the system font, four
// horizontal and eight vertical dialog units.
#ifndef PLATFORM_USER_DIALOG_DIALOG_UNITS_H
#define PLATFORM_USER_DIALOG_DIALOG_UNITS_H

#include <windows.h>

namespace platform::user::dialog {

constexpr int kUnitsPerColumn = 4;
constexpr int kUnitsPerRow = 8;

constexpr int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Both edges are rounded down, so neighbouring controls never share a cell; a control with any
// size keeps at least one cell.
constexpr RECT UnitsToCells(int x, int y, int cx, int cy) {
  RECT r{FloorDiv(x, kUnitsPerColumn), FloorDiv(y, kUnitsPerRow), FloorDiv(x + cx, kUnitsPerColumn),
         FloorDiv(y + cy, kUnitsPerRow)};
  if (cx > 0 && r.right <= r.left) r.right = r.left + 1;
  if (cy > 0 && r.bottom <= r.top) r.bottom = r.top + 1;
  return r;
}

}  // namespace platform::user::dialog

#endif
