// Where tiling and cascading put documents, in cells of the client's area: pure geometry.
#ifndef PLATFORM_USER_MDI_LAYOUT_H
#define PLATFORM_USER_MDI_LAYOUT_H

#include <windows.h>

#include <vector>

namespace platform::user::mdi {

// count rectangles that cover area without overlapping: as many columns (rows, when horizontal)
// as the square root of count, the last taking what is left over.
std::vector<RECT> TileRects(const RECT& area, int count, bool horizontal);
// The index-th step of a cascade: each window step cells right and down from the one before, all
// of one size, starting again at the corner once the steps would run out of the area.
RECT CascadeRect(const RECT& area, int index, int step);

}  // namespace platform::user::mdi

#endif
