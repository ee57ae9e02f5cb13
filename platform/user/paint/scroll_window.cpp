// ScrollWindow: the cells a program drew move with the scroll, and what the move uncovers is
// invalidated for the program to paint. Without a rectangle the child windows move too.
#include <vector>

#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

using namespace platform::user;

extern "C" BOOL WINAPI ScrollWindow(HWND window, int dx, int dy, const RECT* rect,
                                    const RECT* clip) {
  Window* w = Find(window);
  if (!w) return FALSE;
  const RECT client{0, 0, ClientWidth(*w), ClientHeight(*w)};
  const RECT area = rect ? Intersect(*rect, client) : client;
  const RECT into = clip ? Intersect(Intersect(*clip, client), area) : area;
  if (!IsEmpty(area) && !w->DrawnBySystem()) {
    platform::display::Surface& buffer = w->buffer;
    const platform::display::Surface before = buffer;
    RECT uncovered{};
    for (int y = into.top; y < into.bottom; ++y)
      for (int x = into.left; x < into.right; ++x) {
        const int fromX = x - dx, fromY = y - dy;
        if (Contains(area, fromX, fromY) && before.Contains(fromX, fromY))
          buffer.At(x, y) = before.At(fromX, fromY);
        else
          uncovered = Union(uncovered, RECT{x, y, x + 1, y + 1});
      }
    // What was waiting to be painted moves with what it covers.
    if (w->invalid)
      w->update = Intersect(RECT{w->update.left + dx, w->update.top + dy, w->update.right + dx,
                                 w->update.bottom + dy},
                            client);
    if (!IsEmpty(uncovered)) paint::InvalidateClient(*w, &uncovered, true);
  }
  if (!rect)
    for (HWND child : w->children)
      if (Window* c = Find(child))
        c->rect =
            RECT{c->rect.left + dx, c->rect.top + dy, c->rect.right + dx, c->rect.bottom + dy};
  paint::ShowNow(*w);
  return TRUE;
}
