// The icon and cursor files: what their directories say comes through, the blanks some files leave
// are filled from the image, and each way a file can be wrong has its own message.
#include "ico_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace res = platform::res;

namespace {

// A square image, written out as bytes: every pixel has colour index 0 and none is transparent.
// The palette has 2^bitCount grey entries, so Picture(8, 4) gets 16 and Picture(4, 8) gets 256.
std::vector<uint8_t> Picture(int size, int bitCount) {
  res::IconImage image;
  image.width = image.height = size;
  image.bitCount = bitCount;
  image.palette.assign(std::size_t{1} << bitCount, 0x808080);
  image.pixels.assign(static_cast<std::size_t>(size * size), 0);
  image.transparent.assign(static_cast<std::size_t>(size * size), false);
  return res::WriteIconImage(image);
}

// The arguments go into the directory entry only. The data is an 8 by 8 image of 4 bits whatever
// they say, so a test can tell a value taken from the directory from one taken from the image.
rc::IcoImage Icon(int width, int height, int colors, int planes, int bitCount) {
  rc::IcoImage icon;
  icon.entry.width = width;
  icon.entry.height = height;
  icon.entry.colorCount = colors;
  icon.entry.planes = planes;
  icon.entry.bitCount = bitCount;
  icon.data = Picture(8, 4);
  return icon;
}

TEST(IcoFile, TheDirectoryComesThroughAndItsBlanksAreFilled) {
  // 0 in a size byte is 256; planes and bits left 0 are 1 and the image's own.
  const std::vector<uint8_t> bytes =
      rc::WriteIcoFile({Icon(16, 32, 16, 3, 8), Icon(0, 0, 0, 0, 0), Icon(48, 24, 2, 1, 1)});
  std::vector<rc::IcoImage> read;
  std::string error;
  ASSERT_TRUE(rc::ReadIcoFile(bytes, read, error)) << error;
  ASSERT_EQ(read.size(), 3u);
  // The first icon keeps its 3 planes and 8 bits although its image has 4 bits: the image is asked
  // only where the directory is blank. The second, all zeros, comes back as 256 by 256 with 1
  // plane and the image's 4 bits, while its colour count stays 0.
  struct Expected {
    int width, height, colors, planes, bitCount;
  } expected[] = {{16, 32, 16, 3, 8}, {256, 256, 0, 1, 4}, {48, 24, 2, 1, 1}};
  for (std::size_t i = 0; i < read.size(); ++i) {
    const res::GroupIconEntry& e = read[i].entry;
    EXPECT_EQ(e.width, expected[i].width) << i;
    EXPECT_EQ(e.height, expected[i].height) << i;
    EXPECT_EQ(e.colorCount, expected[i].colors) << i;
    EXPECT_EQ(e.planes, expected[i].planes) << i;
    EXPECT_EQ(e.bitCount, expected[i].bitCount) << i;
    // Icon leaves this field alone, so the size must come from the data written.
    EXPECT_EQ(e.bytesInRes, Picture(8, 4).size()) << i;
    EXPECT_EQ(read[i].data, Picture(8, 4)) << i;
  }
}

TEST(CurFile, TheDirectoryComesThrough) {
  rc::CurImage a, b;
  // The hot spots 0x1234 and 0x0201 have two differing bytes each, so a swapped or lost byte would
  // show. The two pictures differ in side and depth, so mixed-up data would show too.
  a.width = 16, a.height = 32, a.xHotspot = 3, a.yHotspot = 0x1234, a.data = Picture(8, 1);
  b.width = 32, b.height = 64, b.xHotspot = 0x0201, b.yHotspot = 31, b.data = Picture(4, 8);
  std::vector<rc::CurImage> read;
  std::string error;
  ASSERT_TRUE(rc::ReadCurFile(rc::WriteCurFile({a, b}), read, error)) << error;
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const rc::CurImage& want = i == 0 ? a : b;
    EXPECT_EQ(read[i].width, want.width) << i;
    EXPECT_EQ(read[i].height, want.height) << i;
    EXPECT_EQ(read[i].xHotspot, want.xHotspot) << i;
    EXPECT_EQ(read[i].yHotspot, want.yHotspot) << i;
    EXPECT_EQ(read[i].data, want.data) << i;
  }
}

// Overwrites four bytes in place, lowest first: 0x0102 becomes 02 01 00 00. The vector must
// already reach at + 3.
void SetDword(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
}

// Files of two images, each spoilt in one way, for both kinds.
TEST(IcoAndCurFiles, EachFaultHasItsMessage) {
  rc::CurImage cursor;
  cursor.data = Picture(8, 1);
  const std::vector<uint8_t> icons = rc::WriteIcoFile({Icon(8, 8, 16, 1, 4), Icon(8, 8, 16, 1, 4)});
  const std::vector<uint8_t> cursors = rc::WriteCurFile({cursor, cursor});
  // The second entry's size and offset.
  const std::size_t size = 6 + 16 + 8, offset = 6 + 16 + 12;
  for (bool ico : {true, false}) {
    const std::vector<uint8_t>& good = ico ? icons : cursors;
    const std::string kind = ico ? "icon" : "cursor";
    struct Case {
      const char* what;
      std::vector<uint8_t> file;
      std::string error;
    };
    // The last four cases start as good files and are spoilt below by their index, so a case added
    // or moved here must keep those numbers in step. The directory of two entries ends at byte 38,
    // and the cut file stops at 37, one byte short.
    std::vector<Case> cases = {
        {"too short",
         {0, 0, static_cast<uint8_t>(ico ? 1 : 2)},
         "not a" + std::string(ico ? "n " : " ") + kind + " file"},
        {"the other kind", ico ? cursors : icons,
         "not a" + std::string(ico ? "n " : " ") + kind + " file"},
        {"no image",
         {0, 0, static_cast<uint8_t>(ico ? 1 : 2), 0, 0, 0},
         kind + " file holds no image"},
        {"one entry of two",
         {good.begin(), good.begin() + offset + 3},
         kind + " file directory cut short"},
        {"second image past the end", good, kind + " image 2 lies outside the file"},
        {"second image running past the end", good, kind + " image 2 lies outside the file"},
        {"second image empty at the end", good,
         kind + " image 2 is not a readable 1, 4 or 8-bit image"},
        {"second image unreadable", good, kind + " image 2 is not a readable 1, 4 or 8-bit image"},
    };
    // The image now starts one byte past the file's end.
    SetDword(cases[4].file, offset, static_cast<uint32_t>(good.size() + 1));
    // The offset stays valid, but a size as long as the whole file runs past its end from there.
    SetDword(cases[5].file, size, static_cast<uint32_t>(good.size()));
    // No bytes at exactly the file's end still lie within the file, so the bounds check has to let
    // this through and the image check has to refuse it.
    SetDword(cases[6].file, size, 0);
    SetDword(cases[6].file, offset, static_cast<uint32_t>(good.size()));
    // The second image's header says it is no image header.
    cases[7].file[good.size() - (ico ? Picture(8, 4) : Picture(8, 1)).size()] = 99;
    // Each case gets a fresh error text and fresh vectors, so no message can be left over from the
    // case before.
    for (const Case& c : cases) {
      std::string error;
      std::vector<rc::IcoImage> icon;
      std::vector<rc::CurImage> cur;
      EXPECT_FALSE(ico ? rc::ReadIcoFile(c.file, icon, error) : rc::ReadCurFile(c.file, cur, error))
          << kind << ": " << c.what;
      // The whole text is compared, and images are counted from 1 in it: the second entry is
      // "image 2".
      EXPECT_EQ(error, c.error) << kind << ": " << c.what;
    }
  }
}

}  // namespace
