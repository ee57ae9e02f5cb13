// What the system as a whole offers: the beep and the system colours.
#include "display/driver.h"
#include "gdi/gdi_internal.h"
#include "res/resource_types.h"
#include "user/state.h"
#include "user/paint/paint.h"

using namespace platform::user;

extern "C" {

BOOL WINAPI MessageBeep(UINT) {
  if (platform::display::Driver* driver = platform::display::GetDriver()) driver->Beep();
  return TRUE;
}

BOOL WINAPI SetSysColors(int count, const int* indexes, const COLORREF* colors) {
  if (count <= 0 || !indexes || !colors) return FALSE;
  bool changed = false;
  // |= does not short-circuit, so the remaining colours are still set after one has changed.
  for (int i = 0; i < count; ++i) changed |= platform::gdi::SetSysColorValue(indexes[i], colors[i]);
  if (!changed) return TRUE;
  // The list is copied because a window procedure may create, destroy or restack windows while it
  // handles the message, which would upset a loop over the live vector.
  for (HWND h : std::vector<HWND>(WindowSystem().topLevel)) SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
  paint::InvalidateAll();
  return TRUE;
}

}  // extern "C"
