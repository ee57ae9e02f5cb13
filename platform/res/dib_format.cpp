/*
 * Turns the stored bytes of a device-independent bitmap into a checked header, and reads single
 * pixels through it. ReadDibHeader takes either header form, then settles the palette, the masks
 * and their sizes, refusing what it cannot read with a reason in why. DibPixel makes no checks on
 * the rows or coordinates, so it relies on a header accepted there and on x and y inside the
 * picture. BitmapFileToResource uses the same reading with the pixels required, then copies what
 * follows the file header.
 */
#include "res/dib_format.h"

#include "res/byte_io.h"

namespace platform::res {
namespace {

constexpr uint32_t kRgb = 0, kBitfields = 3;

uint32_t Dword(const uint8_t* p) {
  return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}

// The mask's bits of value, scaled to eight bits.
uint32_t Channel(uint32_t value, uint32_t mask) {
  // An empty mask has no lowest bit, so the search below would never end.
  if (mask == 0) return 0;
  int shift = 0;
  while (!(mask >> shift & 1)) ++shift;
  // With mask 0x7C00 the shift is 10 and top is 31, so a stored 16 becomes 16 * 255 / 31 = 131 and
  // a full 31 becomes 255.
  uint32_t top = mask >> shift, v = (value & mask) >> shift;
  return top == 0 ? 0 : v * 255 / top;
}

}  // namespace

bool ReadDibHeader(const uint8_t* bytes, std::size_t size, bool packed, DibHeader& out,
                   std::string& why) {
  out = DibHeader{};
  // A null pointer becomes an empty input, so the first read fails instead of touching it.
  byte_io::Reader r{bytes, bytes ? size : 0};
  uint32_t headerSize = 0;
  if (!r.Dword(headerSize)) return why = "bitmap header cut short", false;
  uint16_t planes = 0, bitCount = 0;
  if (headerSize == kCoreHeaderSize) {
    uint16_t w = 0, h = 0;
    if (!r.Word(w) || !r.Word(h) || !r.Word(planes) || !r.Word(bitCount))
      return why = "bitmap header cut short", false;
    out.width = w;
    out.height = h;
  } else if (headerSize == kInfoHeaderSize || headerSize == 52 || headerSize == 56 ||
             headerSize == 108 || headerSize == 124) {
    uint32_t w = 0, h = 0, compression = 0, imageSize = 0, xppm = 0, yppm = 0, used = 0;
    // The whole header is measured once here, less the four bytes already read, so the reads below
    // need no checks.
    if (r.Left() < headerSize - 4) return why = "bitmap header cut short", false;
    r.Dword(w);
    r.Dword(h);
    r.Word(planes);
    r.Word(bitCount);
    r.Dword(compression);
    r.Dword(imageSize);
    r.Dword(xppm);
    r.Dword(yppm);
    r.Dword(used);
    out.width = static_cast<int32_t>(w);
    out.height = static_cast<int32_t>(h);
    out.compression = compression;
    out.colorsUsed = used;
    // Steps over the fields not read, of which a longer header has more, to the header's end.
    r.pos = headerSize;
  } else {
    return why = "not a bitmap header (size " + std::to_string(headerSize) + ")", false;
  }
  out.headerSize = headerSize;
  out.bitCount = bitCount;
  // INT32_MIN has no positive counterpart; it stays negative and the range check below refuses it.
  if (out.height < 0 && out.height != INT32_MIN) {
    out.height = -out.height;
    out.topDown = true;
  }
  if (out.width <= 0 || out.height <= 0 || out.width > kMaxDibSide || out.height > kMaxDibSide)
    return why = "bitmap of " + std::to_string(out.width) + " x " + std::to_string(out.height) +
                 " pixels",
           false;
  if (planes != 1) return why = "bitmap of " + std::to_string(planes) + " planes", false;
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
      bitCount != 32)
    return why = "bitmap of " + std::to_string(bitCount) + " bits a pixel", false;
  const bool fields = out.compression == kBitfields && (bitCount == 16 || bitCount == 32);
  if (out.compression != kRgb && !fields)
    return why = "compressed bitmap (compression " + std::to_string(out.compression) + ")", false;
  if (bitCount <= 8) {
    const std::size_t most = std::size_t{1} << bitCount;
    if (out.colorsUsed > most)
      return why = std::to_string(out.colorsUsed) + " palette entries for " +
                   std::to_string(bitCount) + " bits a pixel",
             false;
    // A core header has no count field, and a zero count means a full palette: 16 entries at 4
    // bits.
    if (out.colorsUsed == 0 || headerSize == kCoreHeaderSize) out.colorsUsed = most;
  } else if (out.colorsUsed > 256) {
    return why = std::to_string(out.colorsUsed) + " palette entries", false;
  }
  if (fields) {
    // A 40-byte header is followed by the masks; a longer one holds them itself.
    if (headerSize == kInfoHeaderSize) {
      if (r.Left() < 12) return why = "bitmap masks cut short", false;
      // Counted first so that paletteAt falls after the masks; the palette's own bytes are added
      // later.
      out.paletteSize += 12;
    }
    // Offset 40 serves both layouts: just behind a 40-byte header, or inside a longer one, whose
    // length was checked above.
    for (int i = 0; i < 3; ++i) out.masks[i] = Dword(bytes + kInfoHeaderSize + 4 * i);
  } else if (bitCount == 16) {
    // Plain 16-bit pixels hold five bits a colour; given as masks, they share DibPixel's path with
    // the bitfield form.
    out.masks[0] = 0x7C00, out.masks[1] = 0x03E0, out.masks[2] = 0x001F;
  }
  const std::size_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
  const std::size_t paletteAt = headerSize + out.paletteSize;
  out.paletteSize += out.colorsUsed * entrySize;
  if (size < headerSize + out.paletteSize) return why = "bitmap palette cut short", false;
  for (std::size_t i = 0; i < out.colorsUsed; ++i) {
    const uint8_t* e = bytes + paletteAt + i * entrySize;
    out.palette.push_back(static_cast<uint32_t>(e[2]) << 16 | e[1] << 8 | e[0]);
  }
  // The palette check above keeps this subtraction from wrapping.
  if (packed && size - headerSize - out.paletteSize < out.BitsSize())
    return why = "bitmap pixels cut short (" + std::to_string(out.BitsSize()) + " bytes for " +
                 std::to_string(out.width) + " x " + std::to_string(out.height) + ")",
           false;
  return true;
}

uint32_t DibPixel(const DibHeader& h, const uint8_t* bits, int x, int y) {
  // In a bottom-up picture 10 rows high, y = 0 is stored row 9.
  const int row = h.topDown ? y : h.height - 1 - y;
  const uint8_t* p = bits + static_cast<std::size_t>(row) * h.Stride();
  auto index = [&](uint32_t i) { return i < h.palette.size() ? h.palette[i] : 0u; };
  switch (h.bitCount) {
    case 1:
      // The leftmost pixel is the highest bit: x = 10 is byte 1, shifted by 5.
      return index(p[x / 8] >> (7 - x % 8) & 1);
    case 4:
      return index(p[x / 2] >> (x % 2 ? 0 : 4) & 0xF);
    case 8:
      return index(p[x]);
    case 16: {
      const uint32_t v = static_cast<uint32_t>(p[2 * x] | p[2 * x + 1] << 8);
      return Channel(v, h.masks[0]) << 16 | Channel(v, h.masks[1]) << 8 | Channel(v, h.masks[2]);
    }
    case 24:
      return static_cast<uint32_t>(p[3 * x + 2]) << 16 | p[3 * x + 1] << 8 | p[3 * x];
    default: {
      const uint32_t v = Dword(p + 4 * x);
      if (h.compression != kBitfields) return v & 0xFFFFFF;
      return Channel(v, h.masks[0]) << 16 | Channel(v, h.masks[1]) << 8 | Channel(v, h.masks[2]);
    }
  }
}

bool BitmapFileToResource(const uint8_t* bytes, std::size_t size, std::vector<uint8_t>& out,
                          std::string& why) {
  out.clear();
  if (bytes == nullptr || size < kBitmapFileHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
    return why = "not a bitmap file", false;
  DibHeader header;
  if (!ReadDibHeader(bytes + kBitmapFileHeaderSize, size - kBitmapFileHeaderSize, true, header,
                     why))
    return false;
  out.assign(bytes + kBitmapFileHeaderSize, bytes + size);
  return true;
}

}  // namespace platform::res
