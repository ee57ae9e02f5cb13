/*
 * Keeps the window classes in one list in the window system's state, where a class's atom is
 * simply its slot number added to a fixed base. FindClass resolves a name or an atom and fills an
 * empty list with the built-in classes first; registering, unregistering and querying a class all
 * go through it. Because atoms are positions, slots are appended and emptied but not erased or
 * reordered, so code walking the list must expect null entries.
 */
#include "user/class_registry.h"

#include <cstdint>
#include <string>

#include "user/controls/controls.h"
#include "user/dialog/dialog.h"
#include "user/mdi/mdi.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;
// The extra bytes a class may ask for, itself and on each window: the 16-bit platform's heap
// bounds them anyway.
constexpr int kMaxExtraBytes = 0x7FFF;

// The class keeps the address of the descriptor, not a copy, so the descriptor must outlive the
// class. A non-null builtIn is also what marks a class as the system's own.
void AddBuiltIn(const BuiltInClass& builtIn) {
  auto c = std::make_shared<WindowClass>();
  c->name = builtIn.name;
  c->proc = builtIn.proc;
  c->style = builtIn.classStyle;
  c->builtIn = &builtIn;
  WindowSystem().classes.push_back(std::move(c));
}

}  // namespace

void RegisterBuiltInClasses() {
  AddBuiltIn(dialog::kDialogClass);
  for (const BuiltInClass* control : controls::ControlClasses()) AddBuiltIn(*control);
  AddBuiltIn(mdi::kClientClass);
}

// Compares addresses, not names, and gives 0 for a class no longer in the list. The class in slot
// 3 has atom 0xC003.
ATOM AtomOf(const WindowClass& windowClass) {
  for (size_t i = 0; i < WindowSystem().classes.size(); ++i)
    if (WindowSystem().classes[i].get() == &windowClass) return static_cast<ATOM>(kFirstAtom + i);
  return 0;
}

std::shared_ptr<WindowClass> FindClass(const char* name) {
  if (!name) return nullptr;
  // Unregistering leaves its slot in place, so the list does not become empty again and the
  // built-ins are not added twice.
  if (WindowSystem().classes.empty()) RegisterBuiltInClasses();
  if (IS_INTRESOURCE(name)) {
    auto atom = static_cast<size_t>(reinterpret_cast<uintptr_t>(name));
    if (atom < kFirstAtom || atom - kFirstAtom >= WindowSystem().classes.size()) return nullptr;
    // Null when the class of this atom was unregistered: its slot is still within range.
    return WindowSystem().classes[atom - kFirstAtom];
  }
  for (auto& c : WindowSystem().classes)
    if (c && EqualsIgnoringCase(c->name, name)) return c;
  return nullptr;
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

ATOM WINAPI RegisterClass(const WNDCLASS* wc) {
  // The duplicate check through FindClass also puts the built-ins in first, so a program cannot
  // take one of their names, in whatever case.
  if (!wc || !wc->lpfnWndProc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) ||
      !*wc->lpszClassName || FindClass(wc->lpszClassName) || wc->cbClsExtra < 0 ||
      wc->cbWndExtra < 0 || wc->cbClsExtra > kMaxExtraBytes || wc->cbWndExtra > kMaxExtraBytes)
    return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  // The size of this zeroed block is what GetClassInfo later reports as cbClsExtra.
  c->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
  c->windowExtra = wc->cbWndExtra;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  WindowSystem().classes.push_back(std::move(c));
  return static_cast<ATOM>(kFirstAtom + WindowSystem().classes.size() - 1);
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE) {
  std::shared_ptr<WindowClass> c = FindClass(className);
  if (!c || c->builtIn) return FALSE;
  // A class stays while a window still uses it.
  for (auto& [number, window] : WindowSystem().windows)
    if (window->windowClass == c) return FALSE;
  // The slot stays, empty, so the atoms of later classes keep their meaning.
  for (auto& slot : WindowSystem().classes)
    if (slot == c) slot.reset();
  return TRUE;
}

int WINAPI GetClassName(HWND window, LPSTR buffer, int bufferMax) {
  const Window* w = Find(window);
  if (!w || !w->windowClass || !buffer || bufferMax <= 0) return 0;
  return CopyCut(w->windowClass->name, buffer, bufferMax);
}

BOOL WINAPI GetClassInfo(HINSTANCE instance, LPCSTR className, LPWNDCLASS windowClass) {
  std::shared_ptr<WindowClass> c = FindClass(className);
  // A program's class is known under the instance that registered it, the system's under any.
  if (!c || !windowClass || (!c->builtIn && c->instance != instance)) return FALSE;
  WNDCLASS info{};
  info.style = c->style;
  info.lpfnWndProc = c->proc;
  info.cbClsExtra = static_cast<int>(c->extra.size());
  info.cbWndExtra = c->windowExtra;
  info.hInstance = c->instance;
  info.hIcon = c->icon;
  info.hCursor = c->cursor;
  info.hbrBackground = c->background;
  // Points into the class's own string, so it holds only while the class exists.
  info.lpszMenuName = c->menuName.empty() ? nullptr : c->menuName.c_str();
  // The caller's own pointer goes back, so a look-up by atom returns the atom here, not the name.
  info.lpszClassName = className;
  *windowClass = info;
  return TRUE;
}

}  // extern "C"
