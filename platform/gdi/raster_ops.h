// The raster operations as truth tables over colour bits: a binary one (R2_) of pen and
// destination, a ternary one (the third byte of a ROP code) of pattern, source and destination.
#ifndef PLATFORM_GDI_RASTER_OPS_H
#define PLATFORM_GDI_RASTER_OPS_H

#include <windows.h>

#include <cstdint>

namespace platform::gdi {

// Bit (pen * 2 + destination) of rop2 - 1 is the result for those bits.
constexpr uint32_t Rop2Color(int rop2, uint32_t pen, uint32_t destination) {
  const unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;
  uint32_t out = 0;
  for (unsigned index = 0; index < 4; ++index) {
    if (!(table >> index & 1)) continue;
    out |= ((index & 2) ? pen : ~pen) & ((index & 1) ? destination : ~destination);
  }
  return out & 0xFFFFFF;
}

// Bit (pattern * 4 + source * 2 + destination) of the code is the result for those bits.
constexpr uint32_t Rop3Color(uint8_t code, uint32_t pattern, uint32_t source,
                             uint32_t destination) {
  uint32_t out = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if (!(code >> index & 1)) continue;
    out |= ((index & 4) ? pattern : ~pattern) & ((index & 2) ? source : ~source) &
           ((index & 1) ? destination : ~destination);
  }
  return out & 0xFFFFFF;
}

constexpr uint8_t Rop3Code(DWORD rop) {
  return static_cast<uint8_t>(rop >> 16);
}
// Whether a ternary code's result depends on the destination, the source, the pattern.
constexpr bool Rop3UsesDestination(uint8_t c) {
  return ((c >> 1) & 0x55) != (c & 0x55);
}
constexpr bool Rop3UsesSource(uint8_t c) {
  return ((c >> 2) & 0x33) != (c & 0x33);
}
constexpr bool Rop3UsesPattern(uint8_t c) {
  return (c >> 4) != (c & 0x0F);
}
// Whether a binary one's result depends on the destination: then a line mixes with what it
// crosses instead of being drawn over it.
constexpr bool Rop2UsesDestination(int rop2) {
  const unsigned t = static_cast<unsigned>(rop2 - 1) & 0xF;
  return ((t >> 1) & 0x5) != (t & 0x5);
}

static_assert(Rop3Color(Rop3Code(SRCCOPY), 0, 0x123456, 0xABCDEF) == 0x123456);
static_assert(Rop3Color(Rop3Code(SRCINVERT), 0, 0x0000FF, 0x00FFFF) == 0x00FF00);
static_assert(Rop2Color(R2_NOT, 0, 0x00FF00) == 0xFF00FF);
static_assert(Rop2UsesDestination(R2_XORPEN) && !Rop2UsesDestination(R2_COPYPEN));
static_assert(Rop3UsesDestination(Rop3Code(DSTINVERT)) && !Rop3UsesSource(Rop3Code(PATCOPY)));

}  // namespace platform::gdi

#endif
