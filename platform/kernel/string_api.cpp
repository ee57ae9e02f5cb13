// KERNEL's string calls. A null pointer is an answer, never a crash: lstrlen gives 0, the copies
// give NULL, a null string sorts before any other.
#include <windows.h>

#include <cstring>

#include "kernel/collation.h"

namespace {

int CompareStrings(LPCSTR a, LPCSTR b, bool ignoreCase) {
  if (!a || !b) return a == b ? 0 : a ? 1 : -1;
  return platform::kernel::collation::Compare(a, b, ignoreCase);
}

}  // namespace

extern "C" {

int WINAPI lstrlen(LPCSTR text) {
  return text ? static_cast<int>(std::strlen(text)) : 0;
}

LPSTR WINAPI lstrcpy(LPSTR target, LPCSTR source) {
  if (!target || !source) return nullptr;
  return std::strcpy(target, source);
}

LPSTR WINAPI lstrcat(LPSTR target, LPCSTR source) {
  if (!target || !source) return nullptr;
  return std::strcat(target, source);
}

int WINAPI lstrcmp(LPCSTR a, LPCSTR b) {
  return CompareStrings(a, b, false);
}

int WINAPI lstrcmpi(LPCSTR a, LPCSTR b) {
  return CompareStrings(a, b, true);
}

}  // extern "C"
