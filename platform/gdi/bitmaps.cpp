// Bitmaps: made blank, from bits or compatible with a context; their bits read and written in the
// device-dependent form (rows padded to a word); their pixels as cells (dc_state.h).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "gdi/dc_state.h"
#include "gdi/gdi_internal.h"

namespace platform::gdi {
namespace {

// Past this many pixels a bitmap is not made: a cell a pixel is far larger than a bit.
constexpr long kMaxPixels = 4L * 1024 * 1024;

// The sixteen standard colours, by their index in a 4-bit bitmap.
constexpr uint32_t kStandardColors[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Compares by squared distance over the three colour channels. Only a strictly smaller distance
// replaces the best, so a tie goes to the lower index: 0x400000 is 64 * 64 = 4096 from both black
// (0) and 0x800000 (1), and gives 0.
int NearestStandard(uint32_t rgb) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const uint32_t c = kStandardColors[i];
    long distance = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const long d = static_cast<long>(rgb >> shift & 0xFF) - static_cast<long>(c >> shift & 0xFF);
      distance += d * d;
    }
    if (bestDistance < 0 || distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

// Rounds a depth up to one that ReadStored and WriteStored have a case for, so 5 bits becomes 8.
int StandardBits(int bits) {
  if (bits == 1) return 1;
  if (bits <= 4) return 4;
  if (bits <= 8) return 8;
  if (bits <= 16) return 16;
  if (bits <= 24) return 24;
  return 32;
}

// Bytes in one stored row, rounded up to a 16-bit word. Three pixels of 24 bits are 72 bits: (72 +
// 15) / 16 = 5 words, or 10 bytes, the last one padding.
std::size_t Stride(const Bitmap& b) {
  return static_cast<std::size_t>((b.width * b.bitsPixel + 15) / 16 * 2);
}

uint32_t Bgr(const uint8_t* p) {
  return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
}

// The pixel at x of a row of stored bits.
uint32_t ReadStored(const Bitmap& b, const uint8_t* row, int x) {
  switch (b.bitsPixel) {
    case 1:
      // The leftmost pixel is the top bit of its byte, so x = 0 shifts by 7 and x = 7 by 0.
      return row[x / 8] >> (7 - x % 8) & 1 ? 0xFFFFFF : 0;
    case 4:
      // Even x sits in the high half of the byte, odd x in the low half.
      return kStandardColors[row[x / 2] >> (x % 2 ? 0 : 4) & 0xF];
    case 8:
      return kStandardColors[row[x] & 0xF];
    case 16: {
      const uint32_t v = static_cast<uint32_t>(row[2 * x] | row[2 * x + 1] << 8);
      auto channel = [&](int shift) {
        // Five bits become eight by copying the top three into the low end, so 0x1F gives 0xFF,
        // not 0xF8, and 0x10 gives 0x84. AsStored does the same rounding, so both agree on a
        // colour.
        const uint32_t c = (v >> shift & 0x1F) << 3;
        return c | c >> 5;
      };
      return channel(10) << 16 | channel(5) << 8 | channel(0);
    }
    case 24:
      return Bgr(row + 3 * x);
    default:
      return Bgr(row + 4 * x);
  }
}

// The inverse of ReadStored for one pixel. The 1-bit and 4-bit cases change only their own bits,
// so neighbours sharing the byte survive.
void WriteStored(const Bitmap& b, uint8_t* row, int x, uint32_t rgb) {
  switch (b.bitsPixel) {
    case 1: {
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
      if (AsStored(1, rgb))
        row[x / 8] |= bit;
      else
        row[x / 8] &= static_cast<uint8_t>(~bit);
      break;
    }
    case 4: {
      const int index = NearestStandard(rgb);
      uint8_t& byte = row[x / 2];
      byte = x % 2 ? static_cast<uint8_t>((byte & 0xF0) | index)
                   : static_cast<uint8_t>((byte & 0x0F) | index << 4);
      break;
    }
    case 8:
      row[x] = static_cast<uint8_t>(NearestStandard(rgb));
      break;
    case 16: {
      // Packs the top five bits of each channel, red highest: 0xFF8000 becomes 0x7C00 | 0x0200 =
      // 0x7E00, stored low byte first as 00 7E.
      const uint32_t v = (rgb >> 19 & 0x1F) << 10 | (rgb >> 11 & 0x1F) << 5 | (rgb >> 3 & 0x1F);
      row[2 * x] = static_cast<uint8_t>(v);
      row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
      break;
    }
    default: {
      uint8_t* p = row + (b.bitsPixel == 24 ? 3 : 4) * x;
      p[0] = static_cast<uint8_t>(rgb);
      p[1] = static_cast<uint8_t>(rgb >> 8);
      p[2] = static_cast<uint8_t>(rgb >> 16);
      if (b.bitsPixel == 32) p[3] = 0;
    }
  }
}

// Common to both creating calls. The sign of a size is dropped and a zero size gives the shared
// default bitmap. With null data the bitmap stays black; otherwise data must cover every row at
// the padded stride, because the size passed on is that of the whole bitmap.
HBITMAP BitmapFromBits(int width, int height, UINT planes, UINT bits, const void* data) {
  if (planes != 1 || bits > 32) return nullptr;
  width = std::abs(width);
  height = std::abs(height);
  if (width == 0 || height == 0) return static_cast<HBITMAP>(DefaultBitmap());
  HBITMAP handle = MakeBitmap(width, height, StandardBits(static_cast<int>(bits)));
  if (handle && data) {
    const Bitmap& b = *FindBitmap(handle);
    SetBitmapBits(handle, static_cast<DWORD>(Stride(b) * static_cast<std::size_t>(b.height)), data);
  }
  return handle;
}

}  // namespace

// The kind is checked because a pattern brush also carries a bitmap pointer, and its handle must
// not pass for a bitmap. The object owns the result, which is good only while the object lives.
Bitmap* FindBitmap(HGDIOBJ handle) {
  Object* o = FindObject(handle);
  return o && o->kind == ObjectKind::kBitmap ? o->bitmap.get() : nullptr;
}

HBITMAP MakeBitmap(int width, int height, int bitsPixel) {
  // Each side is limited before the product is taken. 2048 x 2048 is exactly kMaxPixels and is
  // made; 4096 x 1025 is over it and is not.
  if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF ||
      static_cast<long>(width) * height > kMaxPixels)
    return nullptr;
  Object object{ObjectKind::kBitmap};
  object.bitmap = std::make_shared<Bitmap>();
  Bitmap& b = *object.bitmap;
  b.width = width;
  b.height = height;
  b.bitsPixel = bitsPixel;
  b.pixels.Resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.pixels.At(x, y) = display::Cell{' ', display::kPixel, 0, 0};
  return static_cast<HBITMAP>(Make(object));
}

// A memory context answers with the depth of its selected bitmap, which is the 1-bit default until
// another is selected. A bitmap made compatible with a fresh memory context is therefore
// monochrome.
int CompatibleBits(const DeviceContext& dc) {
  if (!dc.memory) return kScreenBits;
  const Bitmap* b = FindBitmap(dc.bitmap);
  return b ? b->bitsPixel : 1;
}

// The glyph range is half open: kGlyphEnd itself is outside it. A letter reads as its background,
// so text is lost when a bitmap's bits are read out.
uint32_t PixelOf(const display::Cell& cell) {
  const bool drawn = (cell.ch >= display::kBoxHorizontal && cell.ch < display::kGlyphEnd) ||
                     cell.ch == 0xB7;  // the dotted pen's dot
  return drawn ? cell.fg : cell.bg;
}

uint32_t AsStored(int bitsPixel, uint32_t rgb) {
  rgb &= 0xFFFFFF;
  switch (bitsPixel) {
    case 1: {
      // The nearer of black and white.
      const int sum = static_cast<int>((rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF));
      // The three channels are added without weights and compared with 384: 0x808080 is just
      // white, 0x7F7F7F (381) is black, and so is pure red (255).
      return sum >= 3 * 128 ? 0xFFFFFF : 0;
    }
    case 4:
    case 8:
      return kStandardColors[NearestStandard(rgb)];
    case 16: {
      auto channel = [&](int shift) {
        const uint32_t c = rgb >> shift & 0xF8;
        return c | c >> 5;
      };
      return channel(16) << 16 | channel(8) << 8 | channel(0);
    }
    default:
      return rgb;
  }
}

uint32_t ContextPixel(const DeviceContext& dc, const display::Cell& cell) {
  return AsStored(CompatibleBits(dc), PixelOf(cell));
}

}  // namespace platform::gdi

using namespace platform::gdi;

extern "C" {

HBITMAP WINAPI CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                            const void* bits) {
  return BitmapFromBits(width, height, planes, bitsPerPixel, bits);
}

// The row size in the structure is not read; the stride is worked out from the width and depth.
HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* bitmap) {
  if (!bitmap || bitmap->bmType != 0) return nullptr;
  return BitmapFromBits(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel,
                        bitmap->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC handle, int width, int height) {
  DeviceContext* dc = FindContext(handle);
  // Negative sizes are refused here, while CreateBitmap takes their absolute value.
  if (!dc || width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) return static_cast<HBITMAP>(DefaultBitmap());
  return MakeBitmap(width, height, CompatibleBits(*dc));
}

HBITMAP WINAPI CreateDiscardableBitmap(HDC dc, int width, int height) {
  return CreateCompatibleBitmap(dc, width, height);
}

LONG WINAPI GetBitmapBits(HBITMAP handle, LONG size, LPVOID bits) {
  const Bitmap* b = FindBitmap(handle);
  if (!b || size < 0) return 0;
  const std::size_t stride = Stride(*b), total = stride * static_cast<std::size_t>(b->height);
  // A null buffer asks for the size the whole bitmap needs.
  if (!bits) return static_cast<LONG>(total);
  const std::size_t wanted = std::min(total, static_cast<std::size_t>(size));
  std::vector<uint8_t> row(stride);
  auto* out = static_cast<uint8_t*>(bits);
  // Stops at the first row that starts at or past the wanted bytes. A 10 x 3 monochrome bitmap has
  // a stride of 2 and 6 bytes in all; a size of 5 copies two full rows and one byte of the third.
  for (int y = 0; y < b->height && static_cast<std::size_t>(y) * stride < wanted; ++y) {
    // Clears the padding and the last row's bits, which WriteStored does not set for 1-bit pixels
    // past the width.
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < b->width; ++x) WriteStored(*b, row.data(), x, PixelOf(b->pixels.At(x, y)));
    const std::size_t at = static_cast<std::size_t>(y) * stride;
    std::memcpy(out + at, row.data(), std::min(stride, wanted - at));
  }
  return static_cast<LONG>(wanted);
}

// Replaces the cells of each row it reaches with blank pixel cells, so characters drawn there are
// gone. A context holding this bitmap sees the change at once, since its target is this same
// surface. Returns the bytes used, at most the bitmap's own size.
LONG WINAPI SetBitmapBits(HBITMAP handle, DWORD size, const void* bits) {
  Bitmap* b = FindBitmap(handle);
  if (!b || !bits) return 0;
  const std::size_t stride = Stride(*b), total = stride * static_cast<std::size_t>(b->height);
  const std::size_t given = std::min(total, static_cast<std::size_t>(size));
  const auto* in = static_cast<const uint8_t*>(bits);
  // Only whole rows are taken from bits; a row cut short keeps its pixels past the end.
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < b->height && static_cast<std::size_t>(y) * stride < given; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * stride;
    const std::size_t n = std::min(stride, given - at);
    // The row is first filled from the present pixels, so that bytes after the n copied ones still
    // hold them when the whole row is read back.
    for (int x = 0; x < b->width; ++x) WriteStored(*b, row.data(), x, PixelOf(b->pixels.At(x, y)));
    std::memcpy(row.data(), in + at, n);
    for (int x = 0; x < b->width; ++x)
      b->pixels.At(x, y) =
          platform::display::Cell{' ', platform::display::kPixel, 0, ReadStored(*b, row.data(), x)};
  }
  return static_cast<LONG>(given);
}

BOOL WINAPI GetBitmapDimensionEx(HBITMAP handle, LPSIZE size) {
  const Bitmap* b = FindBitmap(handle);
  if (!b || !size) return FALSE;
  *size = b->dimension;
  return TRUE;
}

// The dimension is a note kept for the program; the pixels and their count do not change.
BOOL WINAPI SetBitmapDimensionEx(HBITMAP handle, int width, int height, LPSIZE previous) {
  Bitmap* b = FindBitmap(handle);
  if (!b) return FALSE;
  if (previous) *previous = b->dimension;
  b->dimension = SIZE{width, height};
  return TRUE;
}

DWORD WINAPI GetBitmapDimension(HBITMAP handle) {
  SIZE size{0, 0};
  if (!GetBitmapDimensionEx(handle, &size)) return 0;
  // Width in the low word, height in the high one: 100 by 50 gives 0x00320064. A dimension that
  // was never set gives 0, the same as a bad handle.
  return static_cast<DWORD>(static_cast<WORD>(size.cx) | static_cast<DWORD>(size.cy) << 16);
}

DWORD WINAPI SetBitmapDimension(HBITMAP handle, int width, int height) {
  SIZE previous{0, 0};
  if (!SetBitmapDimensionEx(handle, width, height, &previous)) return 0;
  // The earlier dimension, packed as GetBitmapDimension packs it.
  return static_cast<DWORD>(static_cast<WORD>(previous.cx) | static_cast<DWORD>(previous.cy) << 16);
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP handle) {
  const Bitmap* b = FindBitmap(handle);
  if (!b) return nullptr;
  Object o{ObjectKind::kBrush, 0, BrushStyle::kPattern};
  // The pixels are copied, so drawing on the bitmap or deleting it later leaves the brush as it
  // was. The copy is in no context, even when the source is, hence the cleared flag.
  o.bitmap = std::make_shared<Bitmap>(*b);
  o.bitmap->selected = false;
  return static_cast<HBRUSH>(Make(o));
}

}  // extern "C"
