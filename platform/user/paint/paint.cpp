/*
 * Keeps one pending update rectangle per window, in client cells, and turns it first into painting
 * and then into a shown screen. Invalidating widens the rectangle, NextWindowToPaint finds a
 * window that still has one, and BeginPaint consumes it as the clip of a device context over that
 * window's own buffer. Drawing therefore lands in buffers and reaches the display when
 * ComposeAndHandOver builds the screen from them. After sending a message the code looks a window
 * up again by its handle before touching it, because the procedure that answered may have
 * destroyed it.
 */
#include "display/driver.h"
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/paint/paint.h"
#include "user/state.h"

namespace platform::user::paint {

void InvalidateClient(Window& window, const RECT* clientRect, bool erase) {
  if (window.DrawnBySystem()) return;  // drawn from its state at every composition
  RECT whole{0, 0, ClientWidth(window), ClientHeight(window)};
  RECT r = clientRect ? Intersect(*clientRect, whole) : whole;
  if (IsEmpty(r)) return;
  // The update is one bounding rectangle, not a list: (0,0,2,1) and (5,3,6,4) pending together
  // become (0,0,6,4), and the cells between are repainted too. While invalid is false the old
  // rectangle is ignored, not merged.
  window.update = window.invalid ? Union(window.update, r) : r;
  window.invalid = true;
  // A request to erase sticks until painting or validation: a later call without it does not take
  // it back.
  window.erase = window.erase || erase;
}

void InvalidateAll() {
  for (auto& [number, window] : WindowSystem().windows) InvalidateClient(*window, nullptr, true);
}

namespace {

// Searches depth first, a parent before its children, so a parent's painting comes before that of
// the children lying on it. A hidden window ends the search for its whole subtree.
HWND FirstInvalid(const Window& window) {
  if (!window.Visible()) return nullptr;
  if (window.invalid && !IsEmpty(window.update)) return window.handle;
  for (HWND child : window.children)
    if (const Window* c = Find(child))
      if (HWND found = FirstInvalid(*c)) return found;
  return nullptr;
}

void PaintNow(HWND handle) {
  Window* w = Find(handle);
  if (!w || !w->Visible()) return;
  if (w->invalid) {
    SendMessage(handle, WM_PAINT, 0, 0);
    // Cleared even if the procedure never called BeginPaint; otherwise NextWindowToPaint would
    // name this window again and again.
    if (Window* still = Find(handle)) still->invalid = still->erase = false;
  }
  // The loop walks a copy of the child list, since a WM_PAINT handler may create or destroy
  // windows and change the original under it. A handle that died meanwhile is dropped by the Find
  // at the top.
  if (Window* still = Find(handle))
    for (HWND child : std::vector<HWND>(still->children)) PaintNow(child);
}

}  // namespace

// Searches from the bottom of the stack up, passing over a minimized window together with its
// children, and gives null when nothing waits.
HWND NextWindowToPaint() {
  for (HWND h : WindowSystem().topLevel)
    if (const Window* w = Find(h); w && w->show != ShowState::kMinimized)
      if (HWND found = FirstInvalid(*w)) return found;
  return nullptr;
}

namespace {

ScreenComposer composer = nullptr;

void ComposeAndHandOver() {
  // Cleared before composing, so a mark set during the composition survives for the next ShowDue.
  WindowSystem().presentDue = false;
  if (composer) composer(WindowSystem().screen);
  if (display::Driver* driver = display::GetDriver()) driver->Present(WindowSystem().screen);
}

}  // namespace

void SetScreenComposer(ScreenComposer compose) {
  composer = compose;
}

void ShowNow(bool onScreen) {
  if (!onScreen) return;
  display::Driver* driver = display::GetDriver();
  // However many changes come between two looks, they cost one composition. With no driver
  // attached the screen is still composed, only not presented.
  if (driver && !driver->ShowsEveryChange()) {
    WindowSystem().presentDue = true;
    return;
  }
  ComposeAndHandOver();
}

void ShowNow(const Window& changed) {
  ShowNow(ReallyVisible(changed));
}

void ShowDue() {
  if (WindowSystem().presentDue) ComposeAndHandOver();
}

}  // namespace platform::user::paint

using namespace platform::user;
using namespace platform::user::paint;

extern "C" {

BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  if (!window) {
    InvalidateAll();
    return TRUE;
  }
  Window* w = Find(window);
  if (!w) return FALSE;
  InvalidateClient(*w, rect, erase);
  return TRUE;
}

BOOL WINAPI ValidateRect(HWND window, const RECT* rect) {
  Window* w = Find(window);
  if (!w) return FALSE;
  if (!w->invalid) return TRUE;
  // Only a rectangle covering the whole update clears it. With (2,2,8,4) pending, (0,0,8,4)
  // validates the window, while (0,0,7,4) changes nothing and still returns TRUE.
  if (!rect || (rect->left <= w->update.left && rect->top <= w->update.top &&
                rect->right >= w->update.right && rect->bottom >= w->update.bottom)) {
    w->invalid = w->erase = false;
    w->update = RECT{};
  }
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND window) {
  Window* w = Find(window);
  if (!w) return FALSE;
  PaintNow(window);
  if (Window* still = Find(window)) ShowNow(*still);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND window, PAINTSTRUCT* paint) {
  Window* w = Find(window);
  if (!w || !paint) {
    if (paint) *paint = PAINTSTRUCT{};
    return nullptr;
  }
  RECT whole{0, 0, ClientWidth(*w), ClientHeight(*w)};
  // Intersected again because the client area may have shrunk since the invalidation. With nothing
  // pending the program may paint the whole client area.
  RECT clip = w->invalid ? Intersect(w->update, whole) : whole;
  bool needErase = w->invalid && w->erase;
  // The pending state is taken before WM_ERASEBKGND goes out, so this reset cannot wipe an
  // invalidation made by its handler.
  w->invalid = w->erase = false;
  w->update = RECT{};
  HDC dc = platform::gdi::CreateDeviceContext(&w->buffer, 0, 0, clip);
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  paint->rcPaint = clip;
  paint->fErase = FALSE;
  if (needErase) {
    LRESULT erased = SendMessage(window, WM_ERASEBKGND, platform::handles::Number(dc), 0);
    // A zero answer means the background was not erased, and fErase then leaves that to the
    // program.
    paint->fErase = erased ? FALSE : TRUE;
  }
  return dc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint) platform::gdi::DeleteDeviceContext(paint->hdc);
  return TRUE;
}

HDC WINAPI GetDC(HWND window) {
  // The screen's: it measures as every context does; what is drawn on it the next composition
  // of the windows covers.
  if (!window)
    return platform::gdi::CreateDeviceContext(
        nullptr, 0, 0, RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  Window* w = Find(window);
  if (!w) return nullptr;
  return platform::gdi::CreateDeviceContext(&w->buffer, 0, 0,
                                            RECT{0, 0, ClientWidth(*w), ClientHeight(*w)});
}

// The whole window from its top-left corner; only the client area takes drawing, since the
// frame is drawn by the window system from its state.
HDC WINAPI GetWindowDC(HWND window) {
  Window* w = Find(window);
  if (!w) return nullptr;
  // The offsets are the client area's place inside the frame: an outer corner at (10,5) and a
  // client corner at (11,7) give 1 and 2.
  const RECT outer = ScreenRect(*w), client = ClientScreenRect(*w);
  return platform::gdi::CreateDeviceContext(&w->buffer, client.left - outer.left,
                                            client.top - outer.top,
                                            RECT{0, 0, ClientWidth(*w), ClientHeight(*w)});
}

int WINAPI ReleaseDC(HWND window, HDC dc) {
  if (!platform::gdi::DeleteDeviceContext(dc)) return 0;
  // What was drawn outside painting reaches the screen now, as it would drawn straight on it.
  if (Window* w = Find(window)) ShowNow(*w);
  return 1;
}

}  // extern "C"
