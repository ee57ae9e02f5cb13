// The static class: text (left, centred, right) and icons.
#ifndef PLATFORM_USER_CONTROLS_STATIC_STATIC_H
#define PLATFORM_USER_CONTROLS_STATIC_STATIC_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::controls {

struct StaticState : ClassState {
  HICON icon = nullptr;  // SS_ICON: the icon its text names, loaded when the control is made
};

extern const BuiltInClass kStaticClass;

// The SS_ type of a static's style: left, centred or right text, an icon, a rectangle...
constexpr DWORD StaticType(DWORD style) {
  return style & SS_TYPEMASK;
}

LRESULT CALLBACK StaticWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawStatic(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
