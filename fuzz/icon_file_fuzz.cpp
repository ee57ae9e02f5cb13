// The picture file readers on any bytes: the .ico and .cur file readers of the resource compiler,
// the icon image reader of the kernel, and the bitmap file reader with the DIB reader the
// platform's bitmaps use. Each answers or refuses; what they accept is whole (every pixel inside
// the palette, every row inside the bytes) and reads back the same once written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ico_file.h"
#include "res/dib_format.h"
#include "res/resource_format.h"
#include "fuzz_support.h"

namespace {

namespace res = platform::res;

using fuzzsupport::Fail;

bool SameImage(const res::IconImage& a, const res::IconImage& b) {
  return a.width == b.width && a.height == b.height && a.bitCount == b.bitCount &&
         a.palette == b.palette && a.pixels == b.pixels && a.transparent == b.transparent;
}

void CheckImage(const uint8_t* data, std::size_t size) {
  res::IconImage image;
  if (!res::ReadIconImage(data, size, image)) {
    if (image.width != 0 || !image.pixels.empty()) Fail("a refused image left pixels behind");
    return;
  }
  if (image.width < 1 || image.width > 256 || image.height < 1 || image.height > 256 ||
      image.pixels.size() != std::size_t(image.width) * image.height ||
      image.transparent.size() != image.pixels.size() || image.palette.empty())
    Fail("an accepted image is not whole");
  for (uint8_t p : image.pixels) {
    if (p >= image.palette.size()) Fail("a pixel outside the palette");
  }
  const std::vector<uint8_t> written = res::WriteIconImage(image);
  res::IconImage again;
  if (!res::ReadIconImage(written.data(), written.size(), again) || !SameImage(image, again))
    Fail("an icon image does not read back as it was written");
}

void CheckCursorFile(const std::vector<uint8_t>& bytes) {
  std::vector<rc::CurImage> images;
  std::string error;
  if (!rc::ReadCurFile(bytes, images, error)) {
    if (error.empty()) Fail("a cursor file refused without a reason");
    return;
  }
  std::vector<rc::CurImage> again;
  if (!rc::ReadCurFile(rc::WriteCurFile(images), again, error) || again.size() != images.size())
    Fail("a cursor file does not read back: " + error);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const rc::CurImage &a = images[i], &b = again[i];
    if (a.data != b.data || a.width != b.width || a.height != b.height ||
        a.xHotspot != b.xHotspot || a.yHotspot != b.yHotspot)
      Fail("cursor image " + std::to_string(i + 1) + " changed when written again");
  }
}

// Every pixel of an accepted bitmap is read, so a row outside the bytes shows at once.
void CheckBitmapFile(const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> dib;
  std::string why;
  if (!res::BitmapFileToResource(data, size, dib, why)) {
    if (why.empty() || !dib.empty()) Fail("a bitmap file refused without a reason or with bytes");
    return;
  }
  res::DibHeader header;
  if (!res::ReadDibHeader(dib.data(), dib.size(), true, header, why))
    Fail("an accepted bitmap's DIB does not read: " + why);
  const uint8_t* bits = dib.data() + header.headerSize + header.paletteSize;
  uint32_t all = 0;
  for (int y = 0; y < header.height; ++y)
    for (int x = 0; x < header.width; ++x) all |= res::DibPixel(header, bits, x, y);
  if (all > 0xFFFFFF) Fail("a pixel beyond 24 bits of colour");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckImage(data, size);
  CheckBitmapFile(data, size);
  CheckCursorFile(std::vector<uint8_t>(data, data + size));

  const std::vector<uint8_t> bytes(data, data + size);
  std::vector<rc::IcoImage> images;
  std::string error;
  if (!rc::ReadIcoFile(bytes, images, error)) {
    if (error.empty()) Fail("an icon file refused without a reason");
    return 0;
  }
  if (images.empty()) Fail("an icon file accepted with no image");
  // Written again, the file holds the same images in the same order.
  std::vector<rc::IcoImage> again;
  if (!rc::ReadIcoFile(rc::WriteIcoFile(images), again, error) || again.size() != images.size())
    Fail("an icon file does not read back: " + error);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const res::GroupIconEntry &a = images[i].entry, &b = again[i].entry;
    if (images[i].data != again[i].data || a.width != b.width || a.height != b.height ||
        a.colorCount != b.colorCount || a.planes != b.planes || a.bitCount != b.bitCount)
      Fail("icon image " + std::to_string(i + 1) + " changed when written again");
  }
  return 0;
}
