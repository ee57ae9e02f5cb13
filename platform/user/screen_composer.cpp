/*
 * Paints the screen back to front on one surface, so what is drawn later covers what was drawn
 * earlier and the order of the steps is what produces the stacking. Each window narrows the canvas
 * to its own rectangle for its content and bars, then to its client area for its children, which
 * therefore cannot spill over any ancestor. The caret is placed last, from window state and
 * geometry rather than from the cells drawn.
 */
#include "user/screen_composer.h"

#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/geometry.h"
#include "user/menu/menu.h"
#include "user/paint/canvas.h"
#include "user/paint/paint.h"
#include "user/size_move.h"
#include "user/scroll_bars.h"
#include "user/caret.h"
#include "user/state.h"

namespace platform::user {
namespace {

using paint::Canvas;

// A buffer cell is the screen cell less the client origin: with the client at column 10 and the
// canvas clipped from column 12, copying starts at buffer column 2.
void Blit(const Canvas& canvas, const Window& window) {
  RECT client = ClientScreenRect(window);
  const display::Surface& buffer = window.buffer;
  const RECT cells = canvas.Visible(
      RECT{client.left, client.top, client.left + buffer.Columns(), client.top + buffer.Rows()});
  // Only the width needs a test, as an empty height makes the loop below run zero times.
  if (cells.right <= cells.left) return;
  // Row by row: the visible cells of a row are contiguous in the buffer and on the screen.
  for (int y = cells.top; y < cells.bottom; ++y)
    std::copy_n(&buffer.At(cells.left - client.left, y - client.top), cells.right - cells.left,
                &canvas.surface.At(cells.left, y));
}

// Draws what lies inside a frame the caller has already drawn, then calls itself for each visible
// child that is not minimized.
void DrawWindowContent(const Canvas& parentCanvas, const Window& window) {
  if (!window.Visible()) return;
  Canvas canvas = parentCanvas.Clipped(ScreenRect(window));
  if (const BuiltInClass* builtIn = window.BuiltIn(); builtIn && builtIn->paint)
    builtIn->paint(canvas, window);
  else
    Blit(canvas, window);
  // The bars lie outside the client area, so they are drawn before the canvas narrows to it.
  DrawWindowBars(canvas, window);
  Canvas inside = canvas.Clipped(ClientScreenRect(window));
  for (HWND child : ChildrenInPaintOrder(window))
    if (const Window* c = Find(child); c && c->Visible()) {
      // A child with a frame (a document) is drawn as a top-level window is, inside its parent.
      if (c->show == ShowState::kMinimized) {
        paint::DrawMinimized(inside, *c, c->captionActive);
        continue;
      }
      paint::DrawFrame(inside, *c, c->captionActive);
      DrawWindowContent(inside, *c);
    }
  // A second pass, after all children are drawn, lets a class's paintOver cover siblings that come
  // later in the paint order. It is still clipped to the child's own rectangle.
  for (HWND child : window.children) {
    const Window* c = Find(child);
    const BuiltInClass* builtIn = c && c->Visible() ? c->BuiltIn() : nullptr;
    if (builtIn && builtIn->paintOver) builtIn->paintOver(inside.Clipped(ScreenRect(*c)), *c);
  }
}

// A cell of the window that the screen shows: inside the client area of every ancestor and under
// no window stacked above its top-level window.
bool CellShows(const Window& window, int x, int y) {
  if (!Contains(ScreenRect(window), x, y)) return false;
  // Climbs through the parents; a cell outside any ancestor's client area was clipped away when
  // the screen was drawn.
  for (const Window* w = &window; w->IsChild();) {
    w = Find(w->parent);
    if (!w) break;
    if (!Contains(ClientScreenRect(*w), x, y)) return false;
  }
  // The list runs from the bottom of the stack to the top, so the windows after this one's
  // top-level window are those that can cover it.
  const std::vector<HWND>& order = WindowSystem().topLevel;
  auto above = std::find(order.begin(), order.end(), TopLevelOf(window.handle));
  if (above == order.end()) return false;
  for (++above; above != order.end(); ++above)
    if (const Window* w = Find(*above); w && w->Visible() && Contains(ScreenRect(*w), x, y))
      return false;
  return true;
}

void PlaceCaret(display::Surface& screen) {
  // Hidden first, so each early return below leaves no caret on the screen.
  screen.cursorVisible = false;
  screen.cursorShape = display::Surface::CursorShape::kTerminal;
  const Window* focus = Find(WindowSystem().focus);
  if (!focus || !ReallyVisible(*focus) || menu::MenuTrackingActive()) return;
  if (TopLevelOf(focus->handle) != WindowSystem().active) return;
  const BuiltInClass* builtIn = focus->BuiltIn();
  int x = 0, y = 0;
  auto shape = display::Surface::CursorShape::kTerminal;
  // A class with a caret hook places its own caret and keeps the terminal's shape; for other
  // windows ProgramCaret gives the place and may change the shape.
  const bool placed =
      builtIn && builtIn->caret ? builtIn->caret(*focus, x, y) : ProgramCaret(x, y, shape);
  if (placed && screen.Contains(x, y) && CellShows(*focus, x, y)) {
    screen.cursorX = x;
    screen.cursorY = y;
    screen.cursorVisible = true;
    screen.cursorShape = shape;
  }
}

}  // namespace

void Compose(display::Surface& screen) {
  Canvas canvas{screen, RECT{0, 0, screen.Columns(), screen.Rows()}};
  canvas.Fill(canvas.clip, gdi::SysCellColor(COLOR_WINDOWTEXT),
              gdi::SysCellColor(COLOR_BACKGROUND));
  for (HWND h : WindowSystem().topLevel) {
    const Window* w = Find(h);
    if (!w || !w->Visible()) continue;
    bool active = WindowSystem().active == h;
    // A minimized window is only its icon: no menu bar, content or children.
    if (w->show == ShowState::kMinimized) {
      paint::DrawMinimized(canvas, *w, active);
      continue;
    }
    paint::DrawFrame(canvas, *w, active);
    menu::DrawMenuBar(canvas, *w);
    DrawWindowContent(canvas, *w);
  }
  menu::DrawOpenMenus(canvas);
  // Drawn after windows and menus so that neither hides it.
  if (RECT outline; SizeMoveOutline(outline)) {
    paint::DrawBox(canvas, outline, gdi::SysCellColor(COLOR_HIGHLIGHTTEXT),
                   gdi::SysCellColor(COLOR_HIGHLIGHT), false);
  }
  PlaceCaret(screen);
}

}  // namespace platform::user
