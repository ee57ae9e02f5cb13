// The static class: text (left, centred, right) and icons.
#ifndef PLATFORM_USER_CONTROLS_STATIC_STATIC_H
#define PLATFORM_USER_CONTROLS_STATIC_STATIC_H

#include <windows.h>

#include "res/resource_format.h"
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
// One of the system's icons (IDI_HAND to IDI_ASTERISK by number), five cells by three at the
// top left of r.
void DrawSystemIcon(const paint::Canvas& canvas, const RECT& r, uint16_t number, uint32_t back);
// The image scaled into the cells of r on the background colour back.
void DrawIcon(const paint::Canvas& canvas, const RECT& r, const res::IconImage& image, uint32_t fg,
              uint32_t back);

}  // namespace platform::user::controls

#endif
