// A window's and a class's data by offset: the extra bytes a class asks for (cbWndExtra on each
// window, cbClsExtra on itself) at offsets from 0, the system's fields at negative ones. An
// offset the bytes do not hold, or a field a LONG cannot hold on this host (an instance, a
// parent), reads 0 and changes nothing, as on the real API where a pointer outgrows a LONG; the
// procedure reads as a LONG stand-in for it (proc_stand_ins.h), as the real API hands out.
#include <windows.h>

#include <cstring>

#include "user/class_registry.h"
#include "user/proc_stand_ins.h"
#include "user/state.h"
#include "user/window.h"

namespace platform::user {
namespace {

template <typename T>
bool ReadExtra(const std::vector<uint8_t>& bytes, int offset, T& value) {
  if (offset < 0 || static_cast<size_t>(offset) + sizeof(T) > bytes.size()) return false;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return true;
}

template <typename T>
T SwapExtra(std::vector<uint8_t>& bytes, int offset, T value) {
  T previous{};
  if (!ReadExtra(bytes, offset, previous)) return 0;
  std::memcpy(bytes.data() + offset, &value, sizeof(T));
  return previous;
}

LONG_PTR Pointer(const void* p) {
  return reinterpret_cast<LONG_PTR>(p);
}

// The system's own fields; pointers only when wide is true.
bool SystemField(const Window& w, int index, bool wide, LONG_PTR& value) {
  switch (index) {
    case GWL_STYLE:
      value = static_cast<LONG>(w.style);
      return true;
    case GWL_EXSTYLE:
      value = 0;
      return true;
    case GWLP_ID:
      value = w.id;
      return true;
    case GWLP_USERDATA:
      value = wide ? w.userData : static_cast<LONG>(w.userData);
      return true;
    case GWLP_WNDPROC:
      value = wide ? Pointer(reinterpret_cast<void*>(w.proc)) : StandInFor(w.proc);
      return true;
    case GWLP_HINSTANCE:
      value = Pointer(w.instance);
      return wide;
    case GWLP_HWNDPARENT:
      value = Pointer(w.IsChild() ? w.parent : w.owner);
      return wide;
    default:
      return false;
  }
}

LONG_PTR GetLong(HWND handle, int index, bool wide) {
  Window* w = Find(handle);
  if (!w) return 0;
  if (index >= 0) {
    LONG value = 0;
    if (!wide) return ReadExtra(w->extra, index, value) ? value : 0;
    LONG_PTR wideValue = 0;
    return ReadExtra(w->extra, index, wideValue) ? wideValue : 0;
  }
  LONG_PTR value = 0;
  return SystemField(*w, index, wide, value) ? value : 0;
}

LONG_PTR SetLong(HWND handle, int index, LONG_PTR value, bool wide) {
  Window* w = Find(handle);
  if (!w) return 0;
  if (index >= 0)
    return wide ? SwapExtra<LONG_PTR>(w->extra, index, value)
                : SwapExtra<LONG>(w->extra, index, static_cast<LONG>(value));
  LONG_PTR previous = 0;
  if (!SystemField(*w, index, wide, previous)) return 0;
  switch (index) {
    case GWL_STYLE:
      // A window stays a child or a top-level window whatever the bits say.
      w->style = (static_cast<DWORD>(value) & ~WS_CHILD) | (w->style & WS_CHILD);
      break;
    case GWLP_ID:
      w->id = static_cast<UINT>(value);
      break;
    case GWLP_USERDATA:
      w->userData = wide ? value : static_cast<LONG>(value);
      break;
    // Subclassing: the window's messages go to the new procedure from now on.
    case GWLP_WNDPROC: {
      WNDPROC proc = wide ? Resolved(reinterpret_cast<WNDPROC>(value))
                          : ProcFromLong(static_cast<LONG>(value));
      if (!proc) return 0;
      w->proc = proc;
      break;
    }
    case GWLP_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    default:
      break;  // the parent is changed by SetParent alone
  }
  return previous;
}

const WindowClass* ClassOf(HWND handle) {
  Window* w = Find(handle);
  return w ? w->windowClass.get() : nullptr;
}

LONG_PTR ClassField(const WindowClass& c, int index, bool wide) {
  switch (index) {
    case GCL_CBWNDEXTRA:
      return c.windowExtra;
    case GCL_CBCLSEXTRA:
      return static_cast<LONG_PTR>(c.extra.size());
    case GCL_STYLE:
      return c.style;
    case GCW_ATOM:
      return AtomOf(c);
    default:
      break;
  }
  if (!wide) return 0;
  switch (index) {
    case GCLP_MENUNAME:
      return c.menuName.empty() ? 0 : Pointer(c.menuName.c_str());
    case GCLP_HBRBACKGROUND:
      return Pointer(c.background);
    case GCLP_HCURSOR:
      return Pointer(c.cursor);
    case GCLP_HICON:
      return Pointer(c.icon);
    case GCLP_HMODULE:
      return Pointer(c.instance);
    case GCLP_WNDPROC:
      return Pointer(reinterpret_cast<void*>(c.proc));
    default:
      return 0;
  }
}

LONG_PTR GetClassValue(HWND handle, int index, bool wide) {
  const WindowClass* c = ClassOf(handle);
  if (!c) return 0;
  if (index < 0) return ClassField(*c, index, wide);
  LONG value = 0;
  LONG_PTR wideValue = 0;
  if (wide) return ReadExtra(c->extra, index, wideValue) ? wideValue : 0;
  return ReadExtra(c->extra, index, value) ? value : 0;
}

}  // namespace
}  // namespace platform::user

using namespace platform::user;

extern "C" {

LONG WINAPI GetWindowLong(HWND window, int index) {
  return static_cast<LONG>(GetLong(window, index, false));
}

LONG WINAPI SetWindowLong(HWND window, int index, LONG value) {
  return static_cast<LONG>(SetLong(window, index, value, false));
}

LONG_PTR WINAPI GetWindowLongPtr(HWND window, int index) {
  return GetLong(window, index, true);
}

LONG_PTR WINAPI SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
  return SetLong(window, index, value, true);
}

WORD WINAPI GetWindowWord(HWND window, int index) {
  Window* w = Find(window);
  WORD value = 0;
  if (!w) return 0;
  if (index == GWLP_ID) return static_cast<WORD>(w->id);
  return ReadExtra(w->extra, index, value) ? value : 0;
}

WORD WINAPI SetWindowWord(HWND window, int index, WORD value) {
  Window* w = Find(window);
  if (!w) return 0;
  return SwapExtra<WORD>(w->extra, index, value);
}

WORD WINAPI GetClassWord(HWND window, int index) {
  const WindowClass* c = ClassOf(window);
  if (!c) return 0;
  if (index == GCW_ATOM) return AtomOf(*c);
  WORD value = 0;
  return ReadExtra(c->extra, index, value) ? value : 0;
}

DWORD WINAPI GetClassLong(HWND window, int index) {
  return static_cast<DWORD>(GetClassValue(window, index, false));
}

ULONG_PTR WINAPI GetClassLongPtr(HWND window, int index) {
  return static_cast<ULONG_PTR>(GetClassValue(window, index, true));
}

}  // extern "C"
