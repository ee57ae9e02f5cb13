// LoadBitmap over the test program's bitmap resources: a colour bitmap takes the screen's depth,
// one of black and white stays monochrome, a name of none gives none.
#include <gtest/gtest.h>

#include "kernel/module.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

constexpr COLORREF kWhite = RGB(255, 255, 255);

BITMAP Described(HGDIOBJ bitmap) {
  BITMAP b{};
  EXPECT_EQ(GetObject(bitmap, sizeof b, &b), static_cast<int>(sizeof b));
  return b;
}

TEST(LoadBitmap, TakesTheProgramsBitmapResources) {
  Session session;
  HINSTANCE instance = platform::kernel::CreateInstance();
  HBITMAP stripes = LoadBitmap(instance, "stripes");
  ASSERT_NE(stripes, nullptr);
  const BITMAP b = Described(stripes);
  EXPECT_EQ(b.bmWidth, 5);
  EXPECT_EQ(b.bmHeight, 3);
  EXPECT_EQ(b.bmBitsPixel, 32);  // a colour bitmap takes the screen's depth
  HDC memory = CreateCompatibleDC(nullptr);
  SelectObject(memory, stripes);
  EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory, 1, 0), kWhite);
  EXPECT_EQ(GetPixel(memory, 4, 1), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(memory, 2, 2), RGB(0, 0, 255));
  // Black and white stays monochrome.
  HBITMAP mono = LoadBitmap(instance, "MONO");
  EXPECT_EQ(Described(mono).bmBitsPixel, 1);
  unsigned char bits[4] = {};
  GetBitmapBits(mono, sizeof bits, bits);
  EXPECT_EQ(bits[0], 0xF0);
  EXPECT_EQ(bits[2], 0x0F);
  EXPECT_EQ(LoadBitmap(instance, "NoSuchBitmap"), nullptr);
  DeleteDC(memory);
  DeleteObject(stripes);
  DeleteObject(mono);
  platform::kernel::DestroyInstance(instance);
}

}  // namespace
}  // namespace user_test
