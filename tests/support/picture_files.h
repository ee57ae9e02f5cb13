// Small picture files made in memory for the tests: a .bmp of any size and depth whose pixels
// follow a pattern, a .cur of cursor images and a font file with its device and face names.
#ifndef TESTS_SUPPORT_PICTURE_FILES_H
#define TESTS_SUPPORT_PICTURE_FILES_H

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline void PutLittle(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// A packed DIB: the 40-byte header, a palette of 2^bits grey-blue entries for up to 8 bits, then
// rows whose bytes count up from seed. height < 0 stores the rows top-down.
inline std::string Dib(int width, int height, int bits, int seed = 1) {
  std::string out;
  const int colors = bits <= 8 ? 1 << bits : 0;
  const int rows = height < 0 ? -height : height;
  const uint32_t stride = static_cast<uint32_t>((width * bits + 31) / 32 * 4);
  PutLittle(out, 40, 4);
  PutLittle(out, static_cast<uint32_t>(width), 4);
  PutLittle(out, static_cast<uint32_t>(height), 4);
  PutLittle(out, 1, 2);
  PutLittle(out, static_cast<uint32_t>(bits), 2);
  PutLittle(out, 0, 4);
  PutLittle(out, stride * static_cast<uint32_t>(rows), 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 0, 4);
  PutLittle(out, static_cast<uint32_t>(colors), 4);
  PutLittle(out, 0, 4);
  for (int i = 0; i < colors; ++i)
    PutLittle(out, static_cast<uint32_t>(i * 0x0F0E0D % 0x1000000), 4);
  for (uint32_t i = 0; i < stride * static_cast<uint32_t>(rows); ++i)
    out += static_cast<char>(seed + i * 7);
  return out;
}

// A .bmp file of a DIB: "BM", the file's size, the pixels' offset.
inline std::string BmpFile(const std::string& dib) {
  std::string out = "BM";
  uint32_t colors = static_cast<uint8_t>(dib[32]) | static_cast<uint8_t>(dib[33]) << 8;
  PutLittle(out, static_cast<uint32_t>(14 + dib.size()), 4);
  PutLittle(out, 0, 4);
  PutLittle(out, 14 + 40 + 4 * colors, 4);
  return out + dib;
}

struct CursorPicture {
  int side;
  int xHotspot, yHotspot;
};

// A .cur file of one-bit images of the given sides and hot spots.
inline std::string CurFile(const std::vector<CursorPicture>& pictures) {
  std::vector<std::string> images;
  for (const CursorPicture& p : pictures) {
    std::string image = Dib(p.side, 2 * p.side, 1);  // XOR bits then AND mask, as the height says
    images.push_back(image);
  }
  std::string out;
  PutLittle(out, 0, 2);
  PutLittle(out, 2, 2);
  PutLittle(out, static_cast<uint32_t>(pictures.size()), 2);
  uint32_t offset = static_cast<uint32_t>(6 + 16 * pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    out += static_cast<char>(pictures[i].side);
    out += static_cast<char>(pictures[i].side);
    out += '\2';
    out += '\0';
    PutLittle(out, static_cast<uint32_t>(pictures[i].xHotspot), 2);
    PutLittle(out, static_cast<uint32_t>(pictures[i].yHotspot), 2);
    PutLittle(out, static_cast<uint32_t>(images[i].size()), 4);
    PutLittle(out, offset, 4);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const std::string& image : images) out += image;
  return out;
}

// A font file of size bytes counting up, with the device and face names at the offsets its
// header gives (bytes 44 and 48); an empty name is given offset 0.
inline std::string FontFile(std::size_t size, const std::string& device, const std::string& face) {
  std::string out;
  for (std::size_t i = 0; i < size; ++i) out += static_cast<char>(i + 3);
  std::size_t at = size;
  auto name = [&](std::size_t field, const std::string& text) {
    uint32_t offset = 0;
    if (!text.empty()) {
      offset = static_cast<uint32_t>(at);
      out += text + '\0';
      at += text.size() + 1;
    }
    for (int i = 0; i < 4; ++i) out[field + i] = static_cast<char>(offset >> (8 * i));
  };
  name(44, device);
  name(48, face);
  return out;
}

}  // namespace testsupport

#endif
