// Device-independent bitmaps: a bitmap's pixels to and from rows of 1, 4, 8, 16, 24 or 32 bits
// with their palette, straight onto a context, and bitmaps made from a resource's DIB.
#include <algorithm>
#include <cstring>
#include <vector>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"
#include "res/dib_format.h"

namespace platform::gdi {
namespace {

namespace res = platform::res;

// The header and palette a program hands over; its size is not given, so it is read as far as
// its own fields say.
bool ReadInfo(const BITMAPINFO* info, UINT usage, res::DibHeader& header) {
  if (!info) return false;
  std::string why;
  const auto* bytes = reinterpret_cast<const uint8_t*>(info);
  if (!res::ReadDibHeader(bytes, SIZE_MAX / 2, false, header, why)) return false;
  if (usage == DIB_PAL_COLORS) {
    // Indexes into the context's palette, which is the default one here.
    const auto* indexes = reinterpret_cast<const uint16_t*>(bytes + header.headerSize);
    for (std::size_t i = 0; i < header.palette.size(); ++i)
      header.palette[i] = DefaultPaletteColor(indexes[i]);
  }
  return true;
}

// The palette GetDIBits gives rows of 1, 4 and 8 bits.
std::vector<uint32_t> PaletteFor(int bitCount) {
  std::vector<uint32_t> palette;
  if (bitCount == 1) return {0x000000, 0xFFFFFF};
  const int count = 1 << bitCount;
  for (int i = 0; i < count; ++i) palette.push_back(DefaultPaletteColor(i));
  return palette;
}

int Nearest(const std::vector<uint32_t>& palette, uint32_t rgb) {
  int best = 0;
  long bestDistance = -1;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    long distance = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const long d =
          static_cast<long>(rgb >> shift & 0xFF) - static_cast<long>(palette[i] >> shift & 0xFF);
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance)
      best = static_cast<int>(i), bestDistance = distance;
  }
  return best;
}

void PutDibPixel(int bitCount, const std::vector<uint32_t>& palette, uint8_t* row, int x,
                 uint32_t rgb) {
  switch (bitCount) {
    case 1:
      if (Nearest(palette, rgb)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      break;
    case 4:
      row[x / 2] |= static_cast<uint8_t>(Nearest(palette, rgb) << (x % 2 ? 0 : 4));
      break;
    case 8:
      row[x] = static_cast<uint8_t>(Nearest(palette, rgb));
      break;
    case 16: {
      const uint32_t v = (rgb >> 19 & 0x1F) << 10 | (rgb >> 11 & 0x1F) << 5 | (rgb >> 3 & 0x1F);
      row[2 * x] = static_cast<uint8_t>(v);
      row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
      break;
    }
    default: {
      uint8_t* p = row + (bitCount == 24 ? 3 : 4) * x;
      p[0] = static_cast<uint8_t>(rgb);
      p[1] = static_cast<uint8_t>(rgb >> 8);
      p[2] = static_cast<uint8_t>(rgb >> 16);
    }
  }
}

// A pixel of the m-th row in memory of a DIB's bits: scans are numbered in memory order.
uint32_t ScanPixel(const res::DibHeader& h, const uint8_t* bits, int x, int m) {
  return res::DibPixel(h, bits, x, h.topDown ? m : h.height - 1 - m);
}

// The image row (from the top) of a DIB's scan line.
int RowOfScan(const res::DibHeader& h, int scan) {
  return h.topDown ? scan : h.height - 1 - scan;
}

// Sets a bitmap's pixels from scans [start, start + lines) of a DIB; the count set.
int PutScans(Bitmap& b, const res::DibHeader& h, UINT start, UINT lines, const uint8_t* bits) {
  if (!bits) return 0;
  const int last = std::min<long>(static_cast<long>(start) + lines, h.height);
  int set = 0;
  for (int scan = static_cast<int>(start); scan < last; ++scan, ++set) {
    const int y = RowOfScan(h, scan);
    if (y < 0 || y >= b.height) continue;
    // The buffer holds the scans from start on.
    for (int x = 0; x < std::min(b.width, h.width); ++x) {
      const uint32_t rgb = ScanPixel(h, bits, x, scan - static_cast<int>(start));
      b.pixels.At(x, y) = display::Cell{' ', display::kPixel, 0, AsStored(b.bitsPixel, rgb)};
    }
  }
  return set;
}

}  // namespace

uint32_t DefaultPaletteColor(int index) {
  static const uint32_t kStandard[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  index &= 0xFF;
  if (index < 16) return kStandard[index];
  if (index < 232) {
    const int i = index - 16;
    auto level = [](int v) { return static_cast<uint32_t>(v == 0 ? 0 : 55 + 40 * v); };
    return level(i / 36) << 16 | level(i / 6 % 6) << 8 | level(i % 6);
  }
  const uint32_t grey = static_cast<uint32_t>(8 + 10 * (index - 232));
  return grey << 16 | grey << 8 | grey;
}

HBITMAP BitmapFromPackedDib(const uint8_t* bytes, std::size_t size) {
  res::DibHeader h;
  std::string why;
  if (!bytes || !res::ReadDibHeader(bytes, size, true, h, why)) return nullptr;
  // A two-colour bitmap of black and white stays monochrome; any other takes the screen's depth.
  const bool monochrome = h.bitCount == 1 && h.palette.size() == 2 &&
                          ((h.palette[0] == 0 && h.palette[1] == 0xFFFFFF) ||
                           (h.palette[0] == 0xFFFFFF && h.palette[1] == 0));
  HBITMAP bitmap = MakeBitmap(h.width, h.height, monochrome ? 1 : kScreenBits);
  if (bitmap)
    PutScans(*FindBitmap(bitmap), h, 0, static_cast<UINT>(h.height),
             bytes + h.headerSize + h.paletteSize);
  return bitmap;
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

int WINAPI GetDIBits(HDC handle, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits,
                     BITMAPINFO* info, UINT usage) {
  (void)usage;  // the colours are given as RGB either way: the default palette is the system's
  const Bitmap* b = FindBitmap(bitmap);
  if (!FindContext(handle) || !b || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER))
    return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biBitCount == 0) {
    // Only the description is asked for.
    h.biWidth = b->width;
    h.biHeight = b->height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(b->bitsPixel);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>((b->width * b->bitsPixel + 31) / 32 * 4 * b->height);
    h.biClrUsed = 0;
    return b->height;
  }
  const int bitCount = h.biBitCount;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
      bitCount != 32)
    return 0;
  if (h.biCompression != BI_RGB) return 0;
  const bool topDown = h.biHeight < 0;
  const int height = b->height;
  h.biWidth = b->width;
  h.biHeight = topDown ? -height : height;
  h.biPlanes = 1;
  h.biSizeImage = static_cast<DWORD>((b->width * bitCount + 31) / 32 * 4 * height);
  const std::vector<uint32_t> palette =
      bitCount <= 8 ? PaletteFor(bitCount) : std::vector<uint32_t>{};
  for (std::size_t i = 0; i < palette.size(); ++i) {
    RGBQUAD& q = info->bmiColors[i];
    q.rgbRed = static_cast<BYTE>(palette[i] >> 16);
    q.rgbGreen = static_cast<BYTE>(palette[i] >> 8);
    q.rgbBlue = static_cast<BYTE>(palette[i]);
    q.rgbReserved = 0;
  }
  if (!bits) return height;
  const std::size_t stride = static_cast<std::size_t>((b->width * bitCount + 31) / 32 * 4);
  const int last = std::min<long>(static_cast<long>(start) + lines, height);
  auto* out = static_cast<uint8_t*>(bits);
  int copied = 0;
  for (int scan = static_cast<int>(start); scan < last; ++scan, ++copied) {
    const int y = topDown ? scan : height - 1 - scan;
    uint8_t* row = out + static_cast<std::size_t>(copied) * stride;
    std::memset(row, 0, stride);
    for (int x = 0; x < b->width; ++x)
      PutDibPixel(bitCount, palette, row, x, AsStored(b->bitsPixel, PixelOf(b->pixels.At(x, y))));
  }
  return copied;
}

int WINAPI SetDIBits(HDC handle, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
                     const BITMAPINFO* info, UINT usage) {
  Bitmap* b = FindBitmap(bitmap);
  platform::res::DibHeader h;
  if (!FindContext(handle) || !b || !ReadInfo(info, usage, h)) return 0;
  return PutScans(*b, h, start, lines, static_cast<const uint8_t*>(bits));
}

int WINAPI SetDIBitsToDevice(HDC handle, int x, int y, int width, int height, int xSource,
                             int ySource, UINT start, UINT lines, const void* bits,
                             const BITMAPINFO* info, UINT usage) {
  DeviceContext* dc = FindContext(handle);
  platform::res::DibHeader h;
  if (!dc || !bits || !ReadInfo(info, usage, h)) return 0;
  const auto* data = static_cast<const uint8_t*>(bits);
  const int first = static_cast<int>(start);
  const int last = std::min<long>(static_cast<long>(start) + lines, h.height);
  const int depth = CompatibleBits(*dc);
  for (int j = 0; j < height; ++j) {
    // A bottom-up DIB's source rectangle is measured from its bottom row.
    const int scan = h.topDown ? ySource + j : ySource + height - 1 - j;
    if (scan < first || scan >= last) continue;
    for (int i = 0; i < width; ++i) {
      const int sx = xSource + i;
      if (sx < 0 || sx >= h.width) continue;
      if (platform::display::Cell* cell = CellAt(*dc, x + i, y + j)) {
        const uint32_t rgb = ScanPixel(h, data, sx, scan - first);
        *cell =
            platform::display::Cell{' ', platform::display::kPixel, cell->fg, AsStored(depth, rgb)};
      }
    }
  }
  return last > first ? last - first : 0;
}

HBITMAP WINAPI CreateDIBitmap(HDC handle, const BITMAPINFOHEADER* header, DWORD init,
                              const void* bits, const BITMAPINFO* info, UINT usage) {
  DeviceContext* dc = FindContext(handle);
  if (!header || (handle && !dc)) return nullptr;
  const int width = header->biWidth;
  const int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  if (width < 0) return nullptr;
  if (width == 0 || height == 0) return static_cast<HBITMAP>(DefaultBitmap());
  // Compatible with the context, as CreateCompatibleBitmap: a memory context still holding its
  // first bitmap makes a monochrome one.
  HBITMAP bitmap = MakeBitmap(width, height, dc ? CompatibleBits(*dc) : kScreenBits);
  if (bitmap && (init & CBM_INIT) && bits && info) {
    platform::res::DibHeader h;
    if (ReadInfo(info, usage, h))
      PutScans(*FindBitmap(bitmap), h, 0, static_cast<UINT>(h.height),
               static_cast<const uint8_t*>(bits));
  }
  return bitmap;
}

}  // extern "C"
