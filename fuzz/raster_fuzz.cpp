// The raster calls on any sizes and codes: bitmaps of any size and depth (none at all, negative,
// too large), memory contexts, block transfers with any ternary code and stretch mode, lines and
// shapes through any binary code, DIB bits in and out. Nothing crashes or reads outside a bitmap,
// a monochrome bitmap only ever reads black or white, and a plain copy gives the source's pixels.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "gdi/gdi_internal.h"

namespace {

using fuzzsupport::Fail;

// Reads the fuzzer's bytes from front to back. Once they run out every draw gives 0, so an
// operation cut short still gets all its arguments.
struct Input {
  const uint8_t* p;
  std::size_t left;
  uint8_t Byte() {
    if (left == 0) return 0;
    --left;
    return *p++;
  }
  int Small() { return static_cast<int8_t>(Byte()); }  // -128 to 127
  // The top byte is made unsigned before its shift, as 0x80 << 24 does not fit an int.
  uint32_t Dword() {
    return Byte() | Byte() << 8 | Byte() << 16 | static_cast<uint32_t>(Byte()) << 24;
  }
};

// Eight entries, matched by the `% 8` wherever one is picked; a longer list must change those too.
constexpr int kDepths[] = {1, 4, 8, 16, 24, 32, 0, 33};

// After setup, width, height and bits are what GetObject reports, not what was asked for. All
// three stay 0 when no bitmap was made, and the checks below rely on that to skip such a context.
struct Context {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  int width = 0, height = 0, bits = 0;
};

// Looks at the top left 4 by 4 pixels at most, which keeps the cost per input small.
void CheckMonochrome(const Context& c) {
  if (c.bits != 1) return;
  for (int y = 0; y < c.height && y < 4; ++y)
    for (int x = 0; x < c.width && x < 4; ++x) {
      const COLORREF p = GetPixel(c.dc, x, y);
      if (p != 0 && p != RGB(255, 255, 255)) Fail("a monochrome bitmap holds another colour");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  Context contexts[2];
  for (Context& c : contexts) {
    c.dc = CreateCompatibleDC(nullptr);
    c.width = in.Small();
    c.height = in.Small();
    c.bits = kDepths[in.Byte() % 8];
    c.bitmap = CreateBitmap(c.width, c.height, 1, static_cast<UINT>(c.bits), nullptr);
    BITMAP b{};
    if (c.bitmap) {
      if (GetObject(c.bitmap, sizeof b, &b) != sizeof b) Fail("a bitmap without a description");
      SelectObject(c.dc, c.bitmap);
    }
    c.width = b.bmWidth;
    c.height = b.bmHeight;
    c.bits = b.bmBitsPixel;
  }
  // The mask clears the high byte of the COLORREF, which would otherwise select a palette form of
  // colour.
  HBRUSH brush = CreateSolidBrush(in.Dword() & 0xFFFFFF);
  HPEN pen = CreatePen(in.Byte() % 7, 1, in.Dword() & 0xFFFFFF);
  for (Context& c : contexts) {
    SelectObject(c.dc, brush);
    SelectObject(c.dc, pen);
  }
  // A round draws at least seven bytes, or what is left, so the loop ends. With three left, y, w,
  // h and the operation are 0, which is a BitBlt.
  while (in.left > 0) {
    Context& to = contexts[in.Byte() & 1];
    Context& from = contexts[in.Byte() & 1];
    const int x = in.Small(), y = in.Small(), w = in.Small(), h = in.Small();
    switch (in.Byte() % 9) {
      case 0: {
        const uint8_t code = in.Byte();
        // The ternary code sits in bits 16 to 23: 0xCC gives 0x00CC00xx, where SRCCOPY is
        // 0x00CC0020.
        BitBlt(to.dc, x, y, w, h, from.dc, in.Small(), in.Small(),
               static_cast<DWORD>(code) << 16 | in.Byte());
        break;
      }
      case 1:
        SetStretchBltMode(to.dc, in.Byte() % 5);
        StretchBlt(to.dc, x, y, w, h, from.dc, in.Small(), in.Small(), in.Small(), in.Small(),
                   static_cast<DWORD>(in.Byte()) << 16);
        break;
      case 2:
        PatBlt(to.dc, x, y, w, h, static_cast<DWORD>(in.Byte()) << 16);
        break;
      case 3:
        // Binary codes run from 1 to 16, so 0 and 17 try one beyond each end.
        SetROP2(to.dc, in.Byte() % 18);
        MoveToEx(to.dc, x, y, nullptr);
        // Here w and h serve as an end point, and below as the right and bottom edges, not as a
        // size.
        LineTo(to.dc, w, h);
        Rectangle(to.dc, x, y, w, h);
        break;
      case 4:
        SetPixel(to.dc, x, y, in.Dword() & 0xFFFFFF);
        break;
      case 5: {
        // A plain copy of one pixel gives the source's pixel, as the destination holds it.
        if (to.dc == from.dc || to.bits != from.bits || to.bits == 1) break;
        // Dropping the sign bit leaves 0 to 127: -1 becomes 127. A context without a bitmap has
        // width 0, so the next test leaves.
        const int sx = x & 0x7F, sy = y & 0x7F;
        if (sx >= from.width || sy >= from.height || sx >= to.width || sy >= to.height) break;
        BitBlt(to.dc, sx, sy, 1, 1, from.dc, sx, sy, SRCCOPY);
        if (GetPixel(to.dc, sx, sy) != GetPixel(from.dc, sx, sy)) Fail("a copy changed a pixel");
        break;
      }
      case 6: {
        // Any header, any rows: read as far as the header says, never past the given bytes.
        struct {
          BITMAPINFOHEADER header;
          RGBQUAD colors[256];
        } info{};
        info.header.biSize = in.Byte() & 1 ? sizeof(BITMAPINFOHEADER) : 12;
        info.header.biWidth = in.Small();
        info.header.biHeight = in.Small();
        info.header.biPlanes = 1;
        info.header.biBitCount = static_cast<WORD>(kDepths[in.Byte() % 8]);
        info.header.biClrUsed = in.Byte();
        // Room for any rows the full header describes: 128 pixels at 32 bits take 512 bytes, and
        // even 255 such rows, 130,560 bytes, fit in the 262,144 here.
        std::vector<uint8_t> rows(4 * 128 * 128 * 4, in.Byte());
        if (to.bitmap)
          SetDIBits(to.dc, to.bitmap, static_cast<UINT>(in.Byte()), static_cast<UINT>(in.Byte()),
                    rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
        SetDIBitsToDevice(to.dc, x, y, w, h, in.Small(), in.Small(), 0, in.Byte(), rows.data(),
                          reinterpret_cast<BITMAPINFO*>(&info), in.Byte() & 1);
        break;
      }
      case 7: {
        if (!to.bitmap) break;
        struct {
          BITMAPINFOHEADER header;
          RGBQUAD colors[256];
        } info{};
        info.header.biSize = sizeof(BITMAPINFOHEADER);
        info.header.biBitCount = static_cast<WORD>(kDepths[in.Byte() % 8]);
        // Rows are sized for 32 bits a pixel whatever depth is asked for: width 5 gives 191 / 32 *
        // 4 = 20 bytes.
        const std::size_t stride = static_cast<std::size_t>((to.width * 32 + 31) / 32 * 4);
        std::vector<uint8_t> rows(stride * static_cast<std::size_t>(to.height));
        const UINT start = in.Byte(), lines = in.Byte();
        const int got = GetDIBits(to.dc, to.bitmap, start, lines, rows.data(),
                                  reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
        if (got < 0 || got > to.height) Fail("more scans read than the bitmap has");
        // With no buffer, GetBitmapBits returns the byte count needed.
        std::vector<uint8_t> bits(static_cast<std::size_t>(GetBitmapBits(to.bitmap, 0, nullptr)));
        GetBitmapBits(to.bitmap, static_cast<LONG>(bits.size()), bits.data());
        SetBitmapBits(to.bitmap, static_cast<DWORD>(in.Byte()), bits.data());
        break;
      }
      default:
        InvertRect(to.dc, nullptr);
        {
          // The corners are taken as drawn, so the rectangle may be empty or inverted, as with x
          // 10 and w -5.
          const RECT r{x, y, w, h};
          InvertRect(to.dc, &r);
          FillRect(to.dc, &r, brush);
        }
    }
  }
  for (Context& c : contexts) {
    // Must come before DeleteDC, since it reads pixels through the context.
    CheckMonochrome(c);
    // The context goes first: a bitmap still selected into one cannot be deleted. The brush and
    // pen, shared by both contexts, wait until after the loop for the same reason.
    DeleteDC(c.dc);
    DeleteObject(c.bitmap);
  }
  DeleteObject(brush);
  DeleteObject(pen);
  platform::gdi::Reset();
  return 0;
}
