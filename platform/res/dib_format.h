// The device-independent bitmap as the era stores it: in a bitmap resource (a .bmp file without
// its 14-byte file header) and in the memory a program hands to the DIB calls. Its header is
// either the 40-byte info header (or a longer one that begins with it) or the 12-byte core
// header; the palette follows (4 bytes an entry after an info header, 3 after a core header,
// with three masks first for BI_BITFIELDS), then the rows, bottom-up unless the height is
// negative, each padded to 32 bits.
#ifndef PLATFORM_RES_DIB_FORMAT_H
#define PLATFORM_RES_DIB_FORMAT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::res {

inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::size_t kCoreHeaderSize = 12;
inline constexpr std::size_t kInfoHeaderSize = 40;
// Sides longer than this are taken for garbage.
inline constexpr int32_t kMaxDibSide = 0x7FFF;

struct DibHeader {
  std::size_t headerSize = 0;
  int32_t width = 0;
  int32_t height = 0;  // always positive here; topDown says which way the rows go
  bool topDown = false;
  int bitCount = 0;
  uint32_t compression = 0;       // 0 (BI_RGB) or 3 (BI_BITFIELDS), the only forms read
  std::size_t colorsUsed = 0;     // palette entries stored
  std::size_t paletteSize = 0;    // bytes of palette (and masks) after the header
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  uint32_t masks[3] = {0, 0, 0};  // red, green, blue for BI_BITFIELDS

  std::size_t Stride() const { return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4; }
  std::size_t BitsSize() const { return Stride() * static_cast<std::size_t>(height); }
};

// The header and palette at bytes; false, with why set, when they are not a DIB of 1, 4, 8, 16,
// 24 or 32 bits a pixel the platform reads, or do not fit in size. The pixel rows are not
// required to be there: packed says they must follow within size.
bool ReadDibHeader(const uint8_t* bytes, std::size_t size, bool packed, DibHeader& out,
                   std::string& why);

// The colour of pixel (x, y), y counted from the top, in rows laid out as header says.
uint32_t DibPixel(const DibHeader& header, const uint8_t* bits, int x, int y);

// A .bmp file's bitmap as a bitmap resource stores it: the file without its file header. False,
// with why set, when the file is not a bitmap whose pixels it holds whole.
bool BitmapFileToResource(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& out,
                          std::string& why);

}  // namespace platform::res

#endif
