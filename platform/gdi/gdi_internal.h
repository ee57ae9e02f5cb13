// gdi/ is drawing: device contexts, pens, brushes, text, lines and shapes, and the system colours.
// It may include display/ (the surface), res/ (the DIB format), handles/ and include/.
//
// GDI's side for USER: device contexts drawing on a cell surface, brush colours and the system
// colour table. GDI knows surfaces and rectangles, never windows.
#ifndef PLATFORM_GDI_GDI_INTERNAL_H
#define PLATFORM_GDI_GDI_INTERNAL_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "display/surface.h"

namespace platform::gdi {

// A device context draws on target, whose cell (0, 0) is at logical point (-originX, -originY);
// nothing lands outside clip (target coordinates).
HDC CreateDeviceContext(display::Surface* target, int originX, int originY, const RECT& clip);
bool DeleteDeviceContext(HDC dc);  // false for a handle that is no context
// Called when a surface goes away: contexts still drawing on it draw nowhere from now on.
void DetachSurface(const display::Surface* target);

// A bitmap of a bitmap resource's DIB (res/dib_format.h), or nullptr when it is none.
HBITMAP BitmapFromPackedDib(const uint8_t* bytes, std::size_t size);

bool IsBrush(HGDIOBJ object);
// The colour of a brush object or of a system colour's brush (its index + 1).
bool BrushColor(HBRUSH brush, COLORREF& color);

// Cells carry 0xRRGGBB; COLORREF is 0x00BBGGRR.
constexpr uint32_t ToCellColor(COLORREF color) {
  return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
uint32_t SysCellColor(int index);
// False for an index outside the table.
bool SetSysColorValue(int index, COLORREF color);

void ResetSysColors();

// Deletes every context and object and brings back the classic colours.
void Reset();

}  // namespace platform::gdi

#endif
