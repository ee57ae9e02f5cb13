#include "user/placement.h"

#include <algorithm>

#include "user/geometry.h"
#include "user/state.h"

namespace platform::user {
namespace {

RECT At(int x, int y, const RECT& size) {
  return RECT{x, y, x + (size.right - size.left), y + (size.bottom - size.top)};
}

// Moved no further than it takes for the whole window to be on the screen where it fits, and
// for its top-left corner to be on it where it does not.
RECT Inside(const RECT& r, int columns, int rows) {
  int x = std::max(0, std::min(static_cast<int>(r.left), columns - (r.right - r.left)));
  int y = std::max(0, std::min(static_cast<int>(r.top), rows - (r.bottom - r.top)));
  return At(x, y, r);
}

// Moved no further than it takes for its caption row (its top row, when it has no caption) to be
// on the screen, and wholly where it fits.
RECT CaptionInside(const RECT& r, int columns, int rows) {
  int width = r.right - r.left;
  int x = width <= columns ? std::clamp(static_cast<int>(r.left), 0, columns - width)
                           : std::clamp(static_cast<int>(r.left), columns - width, 0);
  int y = std::clamp(static_cast<int>(r.top), 0, std::max(rows - 1, 0));
  return At(x, y, r);
}

}  // namespace

RECT PlacedOnScreen(const Window& w, const RECT& normal, int columns, int rows) {
  switch (w.placement) {
    case Placement::kDefault: {
      RECT def = DefaultWindowRect(columns, rows);
      return CaptionInside(w.defaultSize ? def : At(def.left, def.top, normal), columns, rows);
    }
    case Placement::kOverOwner: {
      const Window* owner = Find(w.owner);
      if (!owner) return Inside(normal, columns, rows);
      RECT client = ClientScreenRect(*owner);
      return Inside(At(client.left + w.ownerOffset.x, client.top + w.ownerOffset.y, normal),
                    columns, rows);
    }
    case Placement::kCentred: {
      int width = normal.right - normal.left, height = normal.bottom - normal.top;
      return At(std::max(0, (columns - width) / 2), std::max(0, (rows - height) / 2), normal);
    }
    case Placement::kChosen:
      break;
  }
  return CaptionInside(normal, columns, rows);
}

void ChosenPlace(Window& w) {
  w.placement = Placement::kChosen;
  w.defaultSize = false;
}

}  // namespace platform::user
