// What the system as a whole offers: the beep, the stock cursor, the system colours.
#include "display/driver.h"
#include "gdi/gdi_internal.h"
#include "res/resource_types.h"
#include "user/state.h"
#include "user/paint/paint.h"

using namespace platform::user;

namespace {
int arrowCursor;  // only its address is used: the handle of the one stock cursor
}

extern "C" {

BOOL WINAPI MessageBeep(UINT) {
  if (platform::display::Driver* driver = platform::display::GetDriver()) driver->Beep();
  return TRUE;
}

HCURSOR WINAPI LoadCursor(HINSTANCE instance, LPCSTR name) {
  // Only the system's cursors exist; a program brings none of its own.
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  auto id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  if (id != IDC_ARROW_ID && id != IDC_IBEAM_ID && id != IDC_WAIT_ID) return nullptr;
  return reinterpret_cast<HCURSOR>(&arrowCursor);
}

BOOL WINAPI SetSysColors(int count, const int* indexes, const COLORREF* colors) {
  if (count <= 0 || !indexes || !colors) return FALSE;
  bool changed = false;
  for (int i = 0; i < count; ++i) changed |= platform::gdi::SetSysColorValue(indexes[i], colors[i]);
  if (!changed) return TRUE;
  for (HWND h : std::vector<HWND>(WindowSystem().topLevel)) SendMessage(h, WM_SYSCOLORCHANGE, 0, 0);
  paint::InvalidateAll();
  return TRUE;
}

}  // extern "C"
