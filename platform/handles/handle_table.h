// handles/ numbers the platform's objects for kernel/, user/ and gdi/; it includes nothing of the
// platform.
//
// Handles of windows, menus, device contexts and GDI objects share one 16-bit space: programs of
// this platform carry them in 16-bit message parameters (the device context of WM_ERASEBKGND,
// the control of WM_COMMAND). A number is not given out again until the space has wrapped
// around, so a stale handle does not quietly name a newer object.
#ifndef PLATFORM_HANDLES_HANDLE_TABLE_H
#define PLATFORM_HANDLES_HANDLE_TABLE_H

#include <cstdint>

namespace platform::handles {

// 0 when every number is in use.
uint16_t Allocate();
void Release(uint16_t number);
// Forgets every handle and starts numbering afresh.
void ResetAll();

template <class Handle>
Handle ToHandle(uint16_t number) {
  return reinterpret_cast<Handle>(static_cast<uintptr_t>(number));
}
inline uint16_t Number(const void* handle) {
  auto value = reinterpret_cast<uintptr_t>(handle);
  return value <= 0xFFFF ? static_cast<uint16_t>(value) : 0;
}

}  // namespace platform::handles

#endif
