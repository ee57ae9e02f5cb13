// Bitmaps and memory contexts: pixels that are exact, bits in and out in every depth, and block
// transfers through the raster operations, onto a window
// whose cells show what was copied.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

constexpr COLORREF kWhite = RGB(255, 255, 255);

class BitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "Canvas";
    ASSERT_NE(RegisterClass(&wc), 0);
    window_ = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                           nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    UpdateWindow(window_);
    dc_ = GetDC(window_);
    ASSERT_NE(dc_, nullptr);
  }
  void TearDown() override {
    for (HDC memory : memories_) DeleteDC(memory);
    ReleaseDC(window_, dc_);
  }
  // A memory context holding a new bitmap compatible with the window.
  HDC Memory(int width, int height) {
    HDC memory = CreateCompatibleDC(dc_);
    memories_.push_back(memory);
    bitmap_ = CreateCompatibleBitmap(dc_, width, height);
    first_ = SelectObject(memory, bitmap_);
    return memory;
  }
  std::string Picture(int width = kWidth, int height = kHeight) {
    ReleaseDC(window_, dc_);
    dc_ = GetDC(window_);
    return session_.Region(0, 0, width, height);
  }
  static BITMAP Described(HGDIOBJ bitmap) {
    BITMAP b{};
    EXPECT_EQ(GetObject(bitmap, sizeof b, &b), static_cast<int>(sizeof b));
    return b;
  }

  static constexpr int kWidth = 12, kHeight = 5;
  Session session_;
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
  std::vector<HDC> memories_;
  HBITMAP bitmap_ = nullptr;  // the last memory context's
  HGDIOBJ first_ = nullptr;   // the bitmap it started with
};

TEST_F(BitmapTest, AMemoryContextHoldsExactPixelsThatCopyToAWindow) {
  HDC memory = Memory(6, 3);
  const BITMAP b = Described(bitmap_);
  EXPECT_EQ(b.bmWidth, 6);
  EXPECT_EQ(b.bmHeight, 3);
  EXPECT_EQ(b.bmPlanes, 1);
  EXPECT_EQ(b.bmBitsPixel, 32);
  EXPECT_EQ(b.bmWidthBytes, 24);
  EXPECT_EQ(GetPixel(memory, 5, 2), RGB(0, 0, 0));  // a new bitmap is black
  EXPECT_EQ(GetPixel(memory, 6, 0), CLR_INVALID);   // outside the bitmap
  EXPECT_EQ(SetPixel(memory, 1, 1, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(1, 2, 3));
  const RECT all{0, 0, 6, 3};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ oldPen = SelectObject(memory, red);
  MoveToEx(memory, 0, 1, nullptr);
  LineTo(memory, 4, 1);
  TextOut(memory, 0, 2, "ab", 2);
  EXPECT_EQ(GetPixel(memory, 3, 1), RGB(255, 0, 0));  // the line's pixel is the pen's colour
  EXPECT_EQ(GetPixel(memory, 4, 1), kWhite);          // its last point is not drawn
  EXPECT_TRUE(BitBlt(dc_, 2, 1, 6, 3, memory, 0, 0, SRCCOPY));
  EXPECT_EQ(Picture(10, 4),
            "          \n"
            "          \n"
            "  ────    \n"
            "  ab      ");
  EXPECT_EQ(GetPixel(dc_, 4, 2), RGB(255, 0, 0));
  EXPECT_EQ(session_.CellAt(2, 3).fg, 0x000000u);  // the text keeps its colours
  SelectObject(memory, oldPen);
  DeleteObject(red);
}

TEST_F(BitmapTest, AMonochromeBitmapHoldsBlackAndWhite) {
  HDC memory = CreateCompatibleDC(nullptr);
  memories_.push_back(memory);
  // A context starts with a monochrome bitmap of one pixel, so its compatible bitmaps are too.
  HBITMAP mono = CreateCompatibleBitmap(memory, 9, 2);
  const BITMAP b = Described(mono);
  EXPECT_EQ(b.bmBitsPixel, 1);
  EXPECT_EQ(b.bmWidthBytes, 2);
  HGDIOBJ first = SelectObject(memory, mono);
  EXPECT_EQ(Described(first).bmWidth, 1);
  EXPECT_EQ(Described(first).bmBitsPixel, 1);
  EXPECT_EQ(SetPixel(memory, 0, 0, RGB(200, 180, 190)), kWhite);
  EXPECT_EQ(SetPixel(memory, 1, 0, RGB(100, 90, 120)), RGB(0, 0, 0));
  // Onto a colour window white takes the window's background colour and black its text colour.
  SetTextColor(dc_, RGB(0, 0, 128));
  SetBkColor(dc_, RGB(255, 255, 0));
  BitBlt(dc_, 0, 0, 2, 1, memory, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc_, 1, 0), RGB(0, 0, 128));
  // From colour to monochrome, the source's background colour is white and all else black.
  SetBkColor(dc_, RGB(255, 255, 0));
  BitBlt(memory, 0, 1, 2, 1, dc_, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(memory, 0, 1), kWhite);
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 0));
  unsigned char bits[4] = {};
  EXPECT_EQ(GetBitmapBits(mono, sizeof bits, bits), 4);
  EXPECT_EQ(bits[0], 0x80);  // rows of a word, the first pixel in the top bit
  EXPECT_EQ(bits[2], 0x80);
}

TEST_F(BitmapTest, BitmapBitsGoInAndComeOutInEveryDepth) {
  struct Case {
    int bits, width;
    std::vector<unsigned char> data;  // two rows, each padded to a word
    COLORREF first, second;           // the first two pixels of the first row
  };
  const Case cases[] = {
      {1, 3, {0x40, 0, 0xE0, 0}, RGB(0, 0, 0), kWhite},
      {4, 2, {0x9C, 0, 0x0F, 0}, RGB(255, 0, 0), RGB(0, 0, 255)},
      {8, 2, {10, 14, 0, 15}, RGB(0, 255, 0), RGB(0, 255, 255)},
      {16, 1, {0x1F, 0x00, 0x00, 0x7C}, RGB(0, 0, 255), CLR_INVALID},
      {24, 1, {1, 2, 3, 0, 4, 5, 6, 0}, RGB(3, 2, 1), CLR_INVALID},
      {32, 2, {1, 2, 3, 0, 9, 8, 7, 0, 4, 5, 6, 0, 0, 0, 0, 0}, RGB(3, 2, 1), RGB(7, 8, 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    HBITMAP bitmap = CreateBitmap(c.width, 2, 1, c.bits, c.data.data());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Described(bitmap).bmWidthBytes, static_cast<int>(c.data.size() / 2));
    std::vector<unsigned char> back(c.data.size() + 2, 0xEE);
    EXPECT_EQ(GetBitmapBits(bitmap, static_cast<LONG>(back.size()), back.data()),
              static_cast<LONG>(c.data.size()));
    back.resize(c.data.size());
    EXPECT_EQ(back, c.data);
    HDC memory = CreateCompatibleDC(dc_);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(GetPixel(memory, 0, 0), c.first);
    EXPECT_EQ(GetPixel(memory, 1, 0), c.second);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
  }
}

// The sixteen colours of a 4- or 8-bit bitmap's indices, which are also the first of the palette
// GetDIBits gives; that of 8 bits goes on with a cube of six levels a channel and 24 greys.
TEST_F(BitmapTest, TheColoursOfThePaletteIndices) {
  const COLORREF standard[16] = {
      RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
      RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
      RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  const unsigned char nibbles[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  unsigned char bytes[16];
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(i);
  HDC memory = CreateCompatibleDC(dc_);
  memories_.push_back(memory);
  for (int bits : {4, 8}) {
    HBITMAP bitmap = CreateBitmap(16, 1, 1, bits, bits == 4 ? nibbles : bytes);
    HGDIOBJ old = SelectObject(memory, bitmap);
    for (int i = 0; i < 16; ++i)
      EXPECT_EQ(GetPixel(memory, i, 0), standard[i]) << bits << ": " << i;
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }

  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biBitCount = 8;
  ASSERT_EQ(GetDIBits(dc_, bitmap_ = CreateCompatibleBitmap(dc_, 2, 2), 0, 2, nullptr,
                      reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
            2);
  auto colour = [&](int i) {
    return RGB(info.colors[i].rgbRed, info.colors[i].rgbGreen, info.colors[i].rgbBlue);
  };
  for (int i = 0; i < 16; ++i) EXPECT_EQ(colour(i), standard[i]) << i;
  const struct {
    int index;
    COLORREF colour;
  } beyond[] = {{16, RGB(0, 0, 0)},       {17, RGB(0, 0, 95)},       {22, RGB(0, 95, 0)},
                {52, RGB(95, 0, 0)},      {231, RGB(255, 255, 255)}, {232, RGB(8, 8, 8)},
                {255, RGB(238, 238, 238)}};
  for (const auto& b : beyond) EXPECT_EQ(colour(b.index), b.colour) << b.index;
  DeleteObject(bitmap_);
}

// A DIB of 1, 4, 8 or 24 bits set into a bitmap gives each pixel its palette colour, its rows
// bottom-up; read back in the same form, the bits are the same.
TEST_F(BitmapTest, DibsOfEveryDepthSetAndReadBack) {
  HDC memory = Memory(3, 2);
  HBITMAP bitmap = bitmap_;
  for (int bits : {1, 4, 8, 24}) {
    SCOPED_TRACE(bits);
    struct {
      BITMAPINFOHEADER header;
      RGBQUAD colors[256];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    // Asked with no bit count, the bitmap describes itself.
    ASSERT_EQ(
        GetDIBits(dc_, bitmap, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
        2);
    EXPECT_EQ(info.header.biWidth, 3);
    EXPECT_EQ(info.header.biBitCount, 32);
    EXPECT_EQ(info.header.biSizeImage, 2u * 3 * 4);
    info.header.biBitCount = static_cast<WORD>(bits);
    // The palette GetDIBits gives, for the rows to use.
    ASSERT_EQ(
        GetDIBits(dc_, bitmap, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
        2);
    const int stride = (3 * bits + 31) / 32 * 4;
    EXPECT_EQ(info.header.biSizeImage, static_cast<DWORD>(2 * stride));
    std::vector<unsigned char> rows(2 * stride, 0);
    // Bottom row: pixels of index 1, 0, 1; top row: 0, 1, 0 (or colours for 24 bits).
    auto put = [&](int row, int x, int value) {
      unsigned char* r = rows.data() + row * stride;
      if (bits == 24) {
        r[3 * x] = static_cast<unsigned char>(value ? 200 : 10);
        r[3 * x + 1] = 20;
        r[3 * x + 2] = 30;
      } else {
        r[x * bits / 8] |= static_cast<unsigned char>(value << (8 - bits - x * bits % 8));
      }
    };
    for (int x = 0; x < 3; ++x) {
      put(0, x, x % 2 == 0);
      put(1, x, x % 2);
    }
    ASSERT_EQ(SetDIBits(dc_, bitmap, 0, 2, rows.data(), reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    auto colour = [&](int value) {
      if (bits == 24) return RGB(30, 20, value ? 200 : 10);
      const RGBQUAD& q = info.colors[value];
      return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
    };
    EXPECT_EQ(GetPixel(memory, 0, 1), colour(1));  // the bottom row is the first
    EXPECT_EQ(GetPixel(memory, 1, 1), colour(0));
    EXPECT_EQ(GetPixel(memory, 1, 0), colour(1));
    std::vector<unsigned char> back(rows.size(), 0xEE);
    ASSERT_EQ(GetDIBits(dc_, bitmap, 0, 2, back.data(), reinterpret_cast<BITMAPINFO*>(&info),
                        DIB_RGB_COLORS),
              2);
    EXPECT_EQ(back, rows);
  }
}

TEST_F(BitmapTest, DibBitsDrawStraightOntoAContextAndMakeBitmaps) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } info{};
  info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 1, BI_RGB, 0, 0, 0, 2, 0};
  info.colors[0] = RGBQUAD{0, 0, 255, 0};                        // red
  info.colors[1] = RGBQUAD{255, 0, 0, 0};                        // blue
  const unsigned char rows[8] = {0x40, 0, 0, 0, 0x80, 0, 0, 0};  // bottom: red blue; top: blue red
  const auto* asInfo = reinterpret_cast<const BITMAPINFO*>(&info);
  EXPECT_EQ(SetDIBitsToDevice(dc_, 3, 1, 2, 2, 0, 0, 0, 2, rows, asInfo, DIB_RGB_COLORS), 2);
  EXPECT_EQ(GetPixel(dc_, 3, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_, 4, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 3, 2), RGB(255, 0, 0));
  // CreateDIBitmap makes a bitmap compatible with its context: a colour one for the screen, and
  // a monochrome one for a memory context that still holds its first bitmap.
  HBITMAP colour = CreateDIBitmap(dc_, &info.header, CBM_INIT, rows, asInfo, DIB_RGB_COLORS);
  EXPECT_EQ(Described(colour).bmBitsPixel, 32);
  HDC memory = CreateCompatibleDC(dc_);
  memories_.push_back(memory);
  HBITMAP mono = CreateDIBitmap(memory, &info.header, 0, nullptr, nullptr, 0);
  EXPECT_EQ(Described(mono).bmBitsPixel, 1);
  SelectObject(memory, colour);
  EXPECT_EQ(GetPixel(memory, 1, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 255));
  DeleteObject(mono);
}

TEST_F(BitmapTest, EveryTernaryRasterOperationMixesItsThreeColours) {
  const COLORREF source = RGB(0xF0, 0xCC, 0x0F), dest = RGB(0xAA, 0x0F, 0x3C),
                 pattern = RGB(0x33, 0xFF, 0x55);
  auto rgb = [](DWORD v) { return static_cast<COLORREF>(v & 0xFFFFFF); };
  struct Case {
    const char* what;
    DWORD rop;
    COLORREF expected;
  };
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, source},
      {"NOTSRCCOPY", NOTSRCCOPY, rgb(~source)},
      {"SRCINVERT", SRCINVERT, rgb(source ^ dest)},
      {"SRCAND", SRCAND, rgb(source & dest)},
      {"SRCPAINT", SRCPAINT, rgb(source | dest)},
      {"SRCERASE", SRCERASE, rgb(source & ~dest)},
      {"NOTSRCERASE", NOTSRCERASE, rgb(~(source | dest))},
      {"MERGECOPY", MERGECOPY, rgb(source & pattern)},
      {"MERGEPAINT", MERGEPAINT, rgb(~source | dest)},
      {"PATCOPY", PATCOPY, pattern},
      {"PATPAINT", PATPAINT, rgb(pattern | ~source | dest)},
      {"PATINVERT", PATINVERT, rgb(pattern ^ dest)},
      {"DSTINVERT", DSTINVERT, rgb(~dest)},
      {"BLACKNESS", BLACKNESS, 0},
      {"WHITENESS", WHITENESS, kWhite},
      // Any code of the 256: the source where the pattern is set, else the destination.
      {"pattern chooses", 0x00CA0749, rgb((pattern & source) | (~pattern & dest))},
  };
  HDC memory = Memory(1, 1);
  SetPixel(memory, 0, 0, source);
  HBRUSH brush = CreateSolidBrush(pattern);
  HGDIOBJ old = SelectObject(dc_, brush);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPixel(dc_, 0, 0, dest);
    EXPECT_TRUE(BitBlt(dc_, 0, 0, 1, 1, memory, 0, 0, c.rop));
    EXPECT_EQ(GetPixel(dc_, 0, 0), c.expected);
  }
  SelectObject(dc_, old);
  DeleteObject(brush);
}

TEST_F(BitmapTest, EveryBinaryRasterOperationMixesPenAndDestination) {
  const COLORREF pen = RGB(0xF0, 0x3C, 0x0F), dest = RGB(0xCC, 0x0F, 0x55);
  auto rgb = [](DWORD v) { return static_cast<COLORREF>(v & 0xFFFFFF); };
  const COLORREF expected[] = {
      0,
      rgb(~(pen | dest)),
      rgb(~pen & dest),
      rgb(~pen),
      rgb(pen & ~dest),
      rgb(~dest),
      rgb(pen ^ dest),
      rgb(~(pen & dest)),
      rgb(pen & dest),
      rgb(~(pen ^ dest)),
      dest,
      rgb(~pen | dest),
      pen,
      rgb(pen | ~dest),
      rgb(pen | dest),
      kWhite,
  };
  HPEN drawing = CreatePen(PS_SOLID, 1, pen);
  HGDIOBJ old = SelectObject(dc_, drawing);
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    SCOPED_TRACE(mode);
    SetPixel(dc_, 0, 0, dest);
    SetROP2(dc_, mode);
    EXPECT_EQ(GetROP2(dc_), mode);
    MoveToEx(dc_, 0, 0, nullptr);
    LineTo(dc_, 1, 0);
    EXPECT_EQ(GetPixel(dc_, 0, 0), expected[mode - R2_BLACK]);
  }
  EXPECT_EQ(SetROP2(dc_, 0), 0);
  EXPECT_EQ(SetROP2(dc_, 17), 0);
  SelectObject(dc_, old);
  DeleteObject(drawing);
}

TEST_F(BitmapTest, ARubberBandDrawnTwiceWithNotLeavesNothing) {
  MoveToEx(dc_, 0, 2, nullptr);
  LineTo(dc_, 12, 2);
  TextOut(dc_, 1, 1, "text", 4);
  const std::string before = Picture();
  const platform::display::Cell crossing = session_.CellAt(3, 2);
  SetROP2(dc_, R2_NOT);
  SelectObject(dc_, GetStockObject(NULL_BRUSH));
  Rectangle(dc_, 2, 0, 9, 4);
  EXPECT_EQ(GetPixel(dc_, 2, 0), RGB(0, 0, 0));  // white inverted
  EXPECT_EQ(GetPixel(dc_, 3, 1), kWhite);        // the inside untouched
  EXPECT_EQ(GetPixel(dc_, 8, 2), kWhite);        // the line's black inverted where it crosses
  SetROP2(dc_, R2_NOT);
  Rectangle(dc_, 2, 0, 9, 4);
  EXPECT_EQ(Picture(), before);
  EXPECT_EQ(session_.CellAt(3, 2), crossing);
  EXPECT_EQ(session_.CellAt(2, 0).bg, 0xFFFFFFu);
}

TEST_F(BitmapTest, StretchingRepeatsShrinkingCombinesAndOppositeSignsMirror) {
  HDC memory = Memory(2, 2);
  SetPixel(memory, 0, 0, RGB(255, 0, 0));
  SetPixel(memory, 1, 0, kWhite);
  SetPixel(memory, 0, 1, RGB(0, 0, 255));
  SetPixel(memory, 1, 1, RGB(0, 255, 0));
  EXPECT_TRUE(StretchBlt(dc_, 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(GetPixel(dc_, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 2, 1), kWhite);
  EXPECT_EQ(GetPixel(dc_, 3, 3), RGB(0, 255, 0));
  // A negative width on one side mirrors the row; on both, it is the same copy.
  EXPECT_TRUE(StretchBlt(dc_, 8, 0, -2, 1, memory, 0, 0, 2, 1, SRCCOPY));
  EXPECT_EQ(GetPixel(dc_, 6, 0), kWhite);
  EXPECT_EQ(GetPixel(dc_, 7, 0), RGB(255, 0, 0));
  EXPECT_TRUE(BitBlt(dc_, 10, 2, -2, -2, memory, 2, 2, SRCCOPY));
  EXPECT_EQ(GetPixel(dc_, 8, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc_, 9, 1), RGB(0, 255, 0));
  // Two pixels into one: both ANDed, ORed, or the first.
  struct Case {
    int mode;
    COLORREF expected;
  };
  for (const Case& c : {Case{BLACKONWHITE, RGB(255, 0, 0)}, Case{WHITEONBLACK, kWhite},
                        Case{COLORONCOLOR, RGB(255, 0, 0)}}) {
    SCOPED_TRACE(c.mode);
    EXPECT_NE(SetStretchBltMode(dc_, c.mode), 0);
    EXPECT_EQ(GetStretchBltMode(dc_), c.mode);
    StretchBlt(dc_, 0, 4, 1, 1, memory, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dc_, 0, 4), c.expected);
  }
}

TEST_F(BitmapTest, PatternBrushesRepeatTheirBitmap) {
  const unsigned char checks[] = {0x80, 0, 0x40, 0};  // 2 x 2, white on the diagonal
  HBITMAP pattern = CreateBitmap(2, 2, 1, 1, checks);
  HBRUSH brush = CreatePatternBrush(pattern);
  DeleteObject(pattern);  // the brush keeps its own copy
  SetTextColor(dc_, RGB(0, 0, 255));
  SetBkColor(dc_, RGB(255, 255, 0));
  const RECT r{0, 0, 4, 2};
  FillRect(dc_, &r, brush);
  EXPECT_EQ(GetPixel(dc_, 0, 0), RGB(255, 255, 0));
  EXPECT_EQ(GetPixel(dc_, 1, 0), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc_, 3, 1), RGB(255, 255, 0));
  LOGBRUSH described{};
  EXPECT_EQ(GetObject(brush, sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(described.lbStyle, BS_PATTERN);
  DeleteObject(brush);
}

TEST_F(BitmapTest, GetObjectDescribesPensBrushesFontsAndBitmaps) {
  HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, PS_DASH);
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  EXPECT_EQ(GetObject(pen, 2, &lp), 0);  // too small for a pen
  EXPECT_EQ(GetObject(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObject(hatch, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, HS_CROSS);
  EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
  LOGFONT lf{};
  EXPECT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_STREQ(lf.lfFaceName, "System");
  BITMAP b{};
  EXPECT_EQ(GetObject(CreateBitmap(3, 3, 1, 1, nullptr), 4, &b), 0);
  EXPECT_EQ(GetObject(nullptr, sizeof b, &b), 0);
  DeleteObject(pen);
  DeleteObject(hatch);
}

// Sizes of nothing or too much, contexts without a source, deleted objects: the real API's
// failure values, and never a crash.
TEST_F(BitmapTest, BadSizesAndHandlesGetTheFailureValues) {
  // A bitmap of no pixels is the one-pixel monochrome bitmap; one too large is none.
  const BITMAP empty = Described(CreateBitmap(0, 0, 1, 32, nullptr));
  EXPECT_EQ(empty.bmWidth, 1);
  EXPECT_EQ(empty.bmBitsPixel, 1);
  EXPECT_EQ(Described(CreateCompatibleBitmap(dc_, 0, 5)).bmWidth, 1);
  EXPECT_EQ(CreateBitmap(4096, 4096, 1, 1, nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(dc_, 40000, 1), nullptr);
  EXPECT_EQ(CreateCompatibleBitmap(dc_, -1, 1), nullptr);
  EXPECT_EQ(CreateBitmap(2, 2, 2, 1, nullptr), nullptr);
  // A side is at most 0x7FFF pixels, the largest a 16-bit coordinate holds.
  const struct {
    int width, height;
    bool made;
  } sides[] = {{0x7FFF, 1, true}, {1, 0x7FFF, true}, {0x8000, 1, false}, {1, 0x8000, false}};
  for (const auto& side : sides) {
    HBITMAP b = CreateBitmap(side.width, side.height, 1, 1, nullptr);
    EXPECT_EQ(b != nullptr, side.made) << side.width << "x" << side.height;
    DeleteObject(b);
  }
  EXPECT_EQ(CreateBitmapIndirect(nullptr), nullptr);
  EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(0x7777)), nullptr);

  HDC memory = Memory(2, 2);
  HBITMAP bitmap = bitmap_;
  EXPECT_EQ(SelectObject(dc_, bitmap), nullptr);  // a window's context takes no bitmap
  HDC other = CreateCompatibleDC(dc_);
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);  // it is in another context already
  EXPECT_FALSE(DeleteDC(dc_));
  EXPECT_TRUE(DeleteDC(other));
  EXPECT_FALSE(BitBlt(dc_, 0, 0, 2, 2, other, 0, 0, SRCCOPY));  // deleted
  EXPECT_FALSE(BitBlt(dc_, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 2, 2, memory, 0, 0, SRCCOPY));
  EXPECT_FALSE(PatBlt(dc_, 0, 0, 2, 2, SRCCOPY));  // PatBlt has no source
  const std::string before = Picture();
  EXPECT_TRUE(BitBlt(dc_, 0, 0, 0, 2, memory, 0, 0, SRCCOPY));
  EXPECT_TRUE(PatBlt(dc_, 0, 0, 2, 0, BLACKNESS));
  EXPECT_TRUE(BitBlt(dc_, 0, 0, 2, 2, memory, 50, 50, SRCCOPY));  // nothing there to copy
  EXPECT_TRUE(StretchBlt(dc_, 0, 0, 3, 3, memory, 0, 0, 0, 2, SRCCOPY));
  EXPECT_EQ(Picture(), before);
  // Deleting a selected bitmap waits for its context to let go.
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 0));
  EXPECT_EQ(GetBitmapBits(nullptr, 4, nullptr), 0);
  EXPECT_EQ(SetBitmapBits(nullptr, 4, "abcd"), 0);
  EXPECT_EQ(GetDIBits(dc_, nullptr, 0, 1, nullptr, nullptr, DIB_RGB_COLORS), 0);
}

TEST_F(BitmapTest, BitmapDimensionsAreKeptInBothForms) {
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  EXPECT_EQ(SetBitmapDimension(bitmap, 30, 40), 0u);
  EXPECT_EQ(GetBitmapDimension(bitmap), static_cast<DWORD>(30 | 40 << 16));
  SIZE previous{}, now{};
  EXPECT_TRUE(SetBitmapDimensionEx(bitmap, 5, 6, &previous));
  EXPECT_EQ(previous.cx, 30);
  EXPECT_TRUE(GetBitmapDimensionEx(bitmap, &now));
  EXPECT_EQ(now.cy, 6);
  DeleteObject(bitmap);
}

}  // namespace
}  // namespace user_test
