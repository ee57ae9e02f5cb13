// Bitmaps from the program's resources, made by GDI from the resource's DIB.
#include <windows.h>

#include <cstdint>

#include "gdi/gdi_internal.h"

extern "C" {

HBITMAP WINAPI LoadBitmap(HINSTANCE instance, LPCSTR name) {
  HRSRC found = FindResource(instance, name, RT_BITMAP);
  if (!found) return nullptr;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(instance, found)));
  return platform::gdi::BitmapFromPackedDib(bytes, SizeofResource(instance, found));
}

}  // extern "C"
