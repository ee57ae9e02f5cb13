/*
 * Converts icon and cursor files to lists of images and back. Both readers work inward: the header
 * first, then room for the whole directory, then the extent of each image, and last a trial decode
 * by the platform's own reader, whose picture is thrown away while the stored bytes are kept.
 * Images are appended as they pass, so after a failure the list may hold those before the bad one.
 * The writers put the header and all directory entries first and the image data after them in the
 * same order, which the offsets in the entries depend on.
 */
#include "ico_file.h"

namespace rc {
namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;

// Low byte first: the bytes 34 12 (hex) give 0x1234. Nothing is checked here, so the caller must
// know that at + 1 lies inside the vector.
uint16_t Word(const std::vector<uint8_t>& b, std::size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t Dword(const std::vector<uint8_t>& b, std::size_t at) {
  // The high word is widened before the shift; as a plain int, a word of 0x8000 or more would
  // overflow the sign bit.
  return Word(b, at) | static_cast<uint32_t>(Word(b, at + 2)) << 16;
}
void PutWord(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void PutDword(std::vector<uint8_t>& b, uint32_t v) {
  PutWord(b, static_cast<uint16_t>(v));
  PutWord(b, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool ReadIcoFile(const std::vector<uint8_t>& bytes, std::vector<IcoImage>& out,
                 std::string& error) {
  out.clear();
  // The size test has to stand first, since the Word calls after it read the first four bytes.
  if (bytes.size() < kDirectorySize || Word(bytes, 0) != 0 || Word(bytes, 2) != 1) {
    error = "not an icon file";
    return false;
  }
  const std::size_t count = Word(bytes, 4);
  // The count comes from a 16-bit field, so the product stays small. One image needs at least 6 +
  // 16 = 22 bytes; past this test the loop can read any entry without further checks.
  if (count == 0 || bytes.size() < kDirectorySize + count * kEntrySize) {
    error = count == 0 ? "icon file holds no image" : "icon file directory cut short";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirectorySize + i * kEntrySize;
    IcoImage image;
    // A side of 256 does not fit the directory's byte and is written there as 0.
    image.entry.width = bytes[at] == 0 ? 256 : bytes[at];
    image.entry.height = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
    image.entry.colorCount = bytes[at + 2];
    image.entry.planes = Word(bytes, at + 4);
    image.entry.bitCount = Word(bytes, at + 6);
    image.entry.bytesInRes = Dword(bytes, at + 8);
    const uint32_t offset = Dword(bytes, at + 12);
    // With the offset tested first, the subtraction cannot wrap. Adding offset and size instead
    // could overflow 32 bits and let a huge size pass.
    if (offset > bytes.size() || image.entry.bytesInRes > bytes.size() - offset) {
      error = "icon image " + std::to_string(i + 1) + " lies outside the file";
      return false;
    }
    image.data.assign(bytes.begin() + offset, bytes.begin() + offset + image.entry.bytesInRes);
    platform::res::IconImage decoded;
    if (!platform::res::ReadIconImage(image.data.data(), image.data.size(), decoded)) {
      error = "icon image " + std::to_string(i + 1) + " is not a readable 1, 4 or 8-bit image";
      return false;
    }
    // The directory of some files leaves these blank; the image itself knows them.
    if (image.entry.planes == 0) image.entry.planes = 1;
    // This is the one value taken from the decoded picture; a blank bit count would otherwise be
    // carried into the resource's directory.
    if (image.entry.bitCount == 0) image.entry.bitCount = decoded.bitCount;
    out.push_back(std::move(image));
  }
  return true;
}

// The count is cut to 16 bits, so the caller must pass no more than 65535 images. The size written
// is that of the data itself; the entry's bytesInRes is not consulted.
std::vector<uint8_t> WriteIcoFile(const std::vector<IcoImage>& images) {
  std::vector<uint8_t> b;
  PutWord(b, 0);
  PutWord(b, 1);
  PutWord(b, static_cast<uint16_t>(images.size()));
  // The first image starts right after the directory. For two images that is 6 + 2 * 16 = 38, and
  // the second starts at 38 plus the size of the first.
  uint32_t offset = static_cast<uint32_t>(kDirectorySize + images.size() * kEntrySize);
  for (const IcoImage& image : images) {
    // The cast turns 256 into 0, the form ReadIcoFile turns back into 256.
    b.push_back(static_cast<uint8_t>(image.entry.width));
    b.push_back(static_cast<uint8_t>(image.entry.height));
    b.push_back(static_cast<uint8_t>(image.entry.colorCount));
    b.push_back(0);
    PutWord(b, static_cast<uint16_t>(image.entry.planes));
    PutWord(b, static_cast<uint16_t>(image.entry.bitCount));
    PutDword(b, static_cast<uint32_t>(image.data.size()));
    PutDword(b, offset);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const IcoImage& image : images) b.insert(b.end(), image.data.begin(), image.data.end());
  return b;
}

bool ReadCurFile(const std::vector<uint8_t>& bytes, std::vector<CurImage>& out,
                 std::string& error) {
  out.clear();
  if (bytes.size() < kDirectorySize || Word(bytes, 0) != 0 || Word(bytes, 2) != 2) {
    error = "not a cursor file";
    return false;
  }
  const std::size_t count = Word(bytes, 4);
  if (count == 0 || bytes.size() < kDirectorySize + count * kEntrySize) {
    error = count == 0 ? "cursor file holds no image" : "cursor file directory cut short";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = kDirectorySize + i * kEntrySize;
    CurImage image;
    // Unlike the icon reader, this keeps the raw bytes, so a side of 0 stays 0 and WriteCurFile
    // puts the same byte back.
    image.width = bytes[at];
    image.height = bytes[at + 1];
    image.xHotspot = Word(bytes, at + 4);
    image.yHotspot = Word(bytes, at + 6);
    const uint32_t size = Dword(bytes, at + 8), offset = Dword(bytes, at + 12);
    if (offset > bytes.size() || size > bytes.size() - offset) {
      error = "cursor image " + std::to_string(i + 1) + " lies outside the file";
      return false;
    }
    image.data.assign(bytes.begin() + offset, bytes.begin() + offset + size);
    platform::res::IconImage decoded;
    if (!platform::res::ReadIconImage(image.data.data(), image.data.size(), decoded)) {
      error = "cursor image " + std::to_string(i + 1) + " is not a readable 1, 4 or 8-bit image";
      return false;
    }
    out.push_back(std::move(image));
  }
  return true;
}

std::vector<uint8_t> WriteCurFile(const std::vector<CurImage>& images) {
  std::vector<uint8_t> b;
  PutWord(b, 0);
  PutWord(b, 2);
  PutWord(b, static_cast<uint16_t>(images.size()));
  uint32_t offset = static_cast<uint32_t>(kDirectorySize + images.size() * kEntrySize);
  for (const CurImage& image : images) {
    b.push_back(image.width);
    b.push_back(image.height);
    // Two zero bytes fill the places of the colour count and the reserved byte, which keeps the
    // hot spot at offset 4 of the entry, where ReadCurFile looks for it.
    b.push_back(0);
    b.push_back(0);
    PutWord(b, image.xHotspot);
    PutWord(b, image.yHotspot);
    PutDword(b, static_cast<uint32_t>(image.data.size()));
    PutDword(b, offset);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const CurImage& image : images) b.insert(b.end(), image.data.begin(), image.data.end());
  return b;
}

}  // namespace rc
