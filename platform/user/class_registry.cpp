#include "user/class_registry.h"

#include <cstdint>
#include <string>

#include "user/controls/controls.h"
#include "user/dialog/dialog.h"
#include "user/state.h"
#include "user/text_util.h"

namespace platform::user {
namespace {

constexpr ATOM kFirstAtom = 0xC000;
// The extra bytes a class may ask for, itself and on each window: the 16-bit platform's heap
// bounds them anyway.
constexpr int kMaxExtraBytes = 0x7FFF;

void AddBuiltIn(const BuiltInClass& builtIn) {
  auto c = std::make_shared<WindowClass>();
  c->name = builtIn.name;
  c->proc = builtIn.proc;
  c->style = builtIn.classStyle;
  c->builtIn = &builtIn;
  S().classes.push_back(std::move(c));
}

}  // namespace

void RegisterBuiltInClasses() {
  AddBuiltIn(dialog::kDialogClass);
  for (const BuiltInClass* control : controls::ControlClasses()) AddBuiltIn(*control);
}

ATOM AtomOf(const WindowClass& windowClass) {
  for (size_t i = 0; i < S().classes.size(); ++i)
    if (S().classes[i].get() == &windowClass) return static_cast<ATOM>(kFirstAtom + i);
  return 0;
}

std::shared_ptr<WindowClass> FindClass(const char* name) {
  if (!name) return nullptr;
  if (S().classes.empty()) RegisterBuiltInClasses();
  if (IS_INTRESOURCE(name)) {
    auto atom = static_cast<size_t>(reinterpret_cast<uintptr_t>(name));
    if (atom < kFirstAtom || atom - kFirstAtom >= S().classes.size()) return nullptr;
    return S().classes[atom - kFirstAtom];
  }
  for (auto& c : S().classes)
    if (c && EqualsIgnoringCase(c->name, name)) return c;
  return nullptr;
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

ATOM WINAPI RegisterClass(const WNDCLASS* wc) {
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
  c->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
  c->windowExtra = wc->cbWndExtra;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menuName = wc->lpszMenuName;
  S().classes.push_back(std::move(c));
  return static_cast<ATOM>(kFirstAtom + S().classes.size() - 1);
}

BOOL WINAPI UnregisterClass(LPCSTR className, HINSTANCE) {
  std::shared_ptr<WindowClass> c = FindClass(className);
  if (!c || c->builtIn) return FALSE;
  for (auto& [number, window] : S().windows)
    if (window->windowClass == c) return FALSE;
  // The slot stays, empty, so the atoms of later classes keep their meaning.
  for (auto& slot : S().classes)
    if (slot == c) slot.reset();
  return TRUE;
}

}  // extern "C"
