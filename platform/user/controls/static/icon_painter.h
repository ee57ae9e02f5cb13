// How the static class draws an icon in cells (icon_painter.cpp): one of the system's, or an image
// that LoadIcon gave.
#ifndef PLATFORM_USER_CONTROLS_STATIC_ICON_PAINTER_H
#define PLATFORM_USER_CONTROLS_STATIC_ICON_PAINTER_H

#include <windows.h>

#include <cstdint>

#include "kernel/icon.h"
#include "user/paint/canvas.h"

namespace platform::user::controls {

// One of the system's icons (IDI_HAND to IDI_ASTERISK by number), five cells by three at the
// top left of r.
void DrawSystemIcon(const paint::Canvas& canvas, const RECT& r, uint16_t number, uint32_t back);
// The image scaled into the cells of r on the background colour back.
void DrawIcon(const paint::Canvas& canvas, const RECT& r, const res::IconImage& image, uint32_t fg,
              uint32_t back);

}  // namespace platform::user::controls

#endif
