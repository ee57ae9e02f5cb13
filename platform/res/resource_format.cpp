/*
 * Converts resources between their stored little-endian bytes and the structures the platform
 * works with, in matching write and read functions. The writers append fields to a growing buffer
 * and report no errors; counts and sizes are narrowed to their stored width. The readers empty
 * their output first, take the fields in the same order through a Reader that refuses to run past
 * the end, and return false with the output empty when the bytes do not fit the form. A change to
 * one side of a pair therefore has to be made on the other too.
 */
#include "res/resource_format.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <set>
#include <utility>

#include "res/byte_io.h"

namespace platform::res {
namespace {

using byte_io::Reader;
using byte_io::Writer;

constexpr char kImageMagic[] = "SKRSRC01";
// Leaves out the array's closing NUL, which is neither stored nor compared.
constexpr std::size_t kImageMagicSize = 8;
// Deeper popup nesting than this is taken for garbage rather than followed.
constexpr int kMaxMenuDepth = 16;
constexpr int kMaxIconSide = 256;

// The predefined control classes, stored as one byte 0x80 + index.
constexpr std::array<const char*, 6> kControlClasses = {"button",  "edit",      "static",
                                                        "listbox", "scrollbar", "combobox"};

// Folds only A to Z, whatever the locale: "Edit" gives 1, which is stored as 0x81. For -1 the
// dialog writer stores the name in full.
int ControlClassIndex(const std::string& name) {
  for (std::size_t i = 0; i < kControlClasses.size(); ++i) {
    const char* known = kControlClasses[i];
    if (name.size() != std::strlen(known)) continue;
    bool same = true;
    for (std::size_t k = 0; k < name.size() && same; ++k) {
      char c = name[k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == known[k];
    }
    if (same) return static_cast<int>(i);
  }
  return -1;
}

// A level has no count: MF_END on its last item ends it, so that bit is set from the position and
// the caller's own is dropped. A popup has no id; its children follow its text at once, before the
// next item of this level.
void WriteMenuLevel(Writer& w, const std::vector<MenuItem>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    uint16_t flags = item.flags & ~MF_END;
    if (i + 1 == items.size()) flags |= MF_END;
    w.Word(flags);
    if (!(flags & MF_POPUP)) w.Word(item.id);
    w.String(item.text);
    if (flags & MF_POPUP) WriteMenuLevel(w, item.items);
  }
}

// Mirrors WriteMenuLevel. The bar is depth 0, so popups may nest 16 deep below it; the limit
// bounds the recursion that stored bytes can cause. On failure out may hold the items read so far,
// which ReadMenu clears.
bool ReadMenuLevel(Reader& r, std::vector<MenuItem>& out, int depth) {
  if (depth > kMaxMenuDepth) return false;
  for (;;) {
    MenuItem item;
    uint16_t flags = 0;
    if (!r.Word(flags)) return false;
    item.flags = flags & ~MF_END;
    if (!(flags & MF_POPUP) && !r.Word(item.id)) return false;
    if (!r.String(item.text)) return false;
    if ((flags & MF_POPUP) && !ReadMenuLevel(r, item.items, depth + 1)) return false;
    out.push_back(std::move(item));
    // Tests the flags as stored, since item.flags has lost this bit.
    if (flags & MF_END) return true;
  }
}

// Rows are padded to 32 bits: 33 pixels at 1 bit need (33 + 31) / 32 = 2 groups, 8 bytes.
uint32_t RowStride(int width, int bitCount) {
  return static_cast<uint32_t>((width * bitCount + 31) / 32 * 4);
}

}  // namespace

// After the magic, each record is type, number, flags, data length and data. A type of 0 is the
// end mark, so a resource must not carry it. The writer does not look for duplicates, though
// ReadImage refuses them.
std::vector<uint8_t> WriteImage(const std::vector<Resource>& resources) {
  Writer w;
  w.Bytes(reinterpret_cast<const uint8_t*>(kImageMagic), kImageMagicSize);
  for (const Resource& r : resources) {
    w.Word(r.type);
    w.Word(r.number);
    w.Word(r.flags);
    w.Dword(static_cast<uint32_t>(r.data.size()));
    w.Bytes(r.data.data(), r.data.size());
  }
  w.Word(0);
  // The move is needed: a member of a local is not moved on return by itself, and the buffer would
  // be copied.
  return std::move(w.bytes);
}

bool ReadImage(const uint8_t* bytes, std::size_t size, std::vector<Resource>& out,
               std::string& error) {
  out.clear();
  if (bytes == nullptr || size < kImageMagicSize ||
      std::memcmp(bytes, kImageMagic, kImageMagicSize) != 0) {
    error = "not a resource image";
    return false;
  }
  Reader r{bytes, size, kImageMagicSize};
  std::set<std::pair<uint16_t, uint16_t>> seen;
  // Success returns from inside the loop; each break leaves through the shared clearing below,
  // with error set.
  for (;;) {
    Resource res;
    if (!r.Word(res.type)) {
      error = "resource image ends without its end mark";
      break;
    }
    if (res.type == 0) {
      if (r.Left() == 0) return true;
      error = "bytes after the end of the resource image";
      break;
    }
    uint32_t dataSize = 0;
    if (!r.Word(res.number) || !r.Word(res.flags) || !r.Dword(dataSize)) {
      error = "resource record header cut short";
      break;
    }
    // The length is compared with what is left before the data is allocated, so an oversized value
    // reserves no memory.
    if (!r.Bytes(res.data, dataSize)) {
      error = "resource data cut short";
      break;
    }
    if (!seen.insert({res.type, res.number}).second) {
      error = "resource " + std::to_string(res.type) + ":" + std::to_string(res.number) +
              " stored twice";
      break;
    }
    out.push_back(std::move(res));
  }
  out.clear();
  return false;
}

std::vector<uint8_t> WriteNameTable(const std::vector<NameEntry>& entries,
                                    const std::vector<TypeName>& types) {
  Writer w;
  // The size counts its own two bytes: a resource named MAIN gives 6 + 1 + 5 = 12. The high bit
  // set on both numbers is required and removed by ReadNameTable, so only 15 bits of each survive.
  auto entry = [&](uint16_t type, uint16_t number, const std::string& typeName,
                   const std::string& name) {
    w.Word(static_cast<uint16_t>(2 + 2 + 2 + typeName.size() + 1 + name.size() + 1));
    w.Word(type | 0x8000);
    w.Word(number | 0x8000);
    w.String(typeName);
    w.String(name);
  };
  // A type entry has number 0 and no resource name; a resource entry has an empty type name.
  // ReadNameTable tells them apart by that.
  for (const TypeName& t : types) entry(t.type, 0, t.name, "");
  for (const NameEntry& e : entries) entry(e.type, e.number, "", e.name);
  w.Word(0);
  return std::move(w.bytes);
}

// types may be null; entries naming a type are then still checked but not kept.
bool ReadNameTable(const uint8_t* bytes, std::size_t size, std::vector<NameEntry>& out,
                   std::vector<TypeName>* types) {
  out.clear();
  if (types) types->clear();
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  for (;;) {
    std::size_t start = r.pos;
    uint16_t entrySize = 0;
    if (!r.Word(entrySize)) break;
    if (entrySize == 0) return true;
    // The entry must hold its own fields and lie wholly inside the table.
    if (entrySize < 8 || entrySize > size - start) break;
    // Positions count from the table's start, so the limit is start + entrySize. It stops a string
    // without its NUL from running into the next entry; the 8-byte minimum makes the two word
    // reads below certain to succeed.
    Reader entry{bytes, start + entrySize, start + 2};
    uint16_t type = 0, number = 0;
    NameEntry e;
    std::string typeName;
    entry.Word(type);
    entry.Word(number);
    if (!(type & 0x8000) || !(number & 0x8000) || !entry.String(typeName) || !entry.String(e.name))
      break;
    e.type = type & 0x7FFF;
    e.number = number & 0x7FFF;
    if (typeName.empty()) {
      out.push_back(std::move(e));
    } else {
      // An entry names a type or a resource, never both.
      if (!e.name.empty() || e.number != 0) break;
      if (types) types->push_back({e.type, std::move(typeName)});
    }
    // Moves by the stated size, so spare bytes after the name are skipped.
    r.pos = start + entrySize;
  }
  out.clear();
  if (types) types->clear();
  return false;
}

std::vector<uint8_t> WriteDialog(const DialogTemplate& dialog) {
  Writer w;
  w.Dword(dialog.style);
  // The count is stored in one byte, so items past 255 are dropped.
  std::size_t count = dialog.items.size() > 255 ? 255 : dialog.items.size();
  w.Byte(static_cast<uint8_t>(count));
  w.Word(static_cast<uint16_t>(dialog.x));
  w.Word(static_cast<uint16_t>(dialog.y));
  w.Word(static_cast<uint16_t>(dialog.cx));
  w.Word(static_cast<uint16_t>(dialog.cy));
  w.String(dialog.menuName);
  w.String(dialog.className);
  w.String(dialog.caption);
  // The point size and face are stored only when this bit is set, and ReadDialog decides by the
  // same bit.
  if (dialog.style & DS_SETFONT) {
    w.Word(dialog.pointSize);
    w.String(dialog.faceName);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const DialogItem& item = dialog.items[i];
    w.Word(static_cast<uint16_t>(item.x));
    w.Word(static_cast<uint16_t>(item.y));
    w.Word(static_cast<uint16_t>(item.cx));
    w.Word(static_cast<uint16_t>(item.cy));
    w.Word(item.id);
    w.Dword(item.style);
    int known = ControlClassIndex(item.className);
    if (known >= 0) {
      w.Byte(static_cast<uint8_t>(0x80 + known));
    } else {
      w.String(item.className);
    }
    w.String(item.text);
    // Stored behind a one-byte length, so cut to 255 bytes as well.
    std::size_t extra = item.extra.size() > 255 ? 255 : item.extra.size();
    w.Byte(static_cast<uint8_t>(extra));
    w.Bytes(item.extra.data(), extra);
  }
  return std::move(w.bytes);
}

bool ReadDialog(const uint8_t* bytes, std::size_t size, DialogTemplate& out) {
  out = DialogTemplate{};
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint8_t count = 0;
  if (!r.Dword(out.style) || !r.Byte(count) || !r.Int16(out.x) || !r.Int16(out.y) ||
      !r.Int16(out.cx) || !r.Int16(out.cy) || !r.String(out.menuName) || !r.String(out.className) ||
      !r.String(out.caption)) {
    out = DialogTemplate{};
    return false;
  }
  if ((out.style & DS_SETFONT) && (!r.Word(out.pointSize) || !r.String(out.faceName))) {
    out = DialogTemplate{};
    return false;
  }
  for (int i = 0; i < count; ++i) {
    DialogItem item;
    uint8_t classByte = 0, extra = 0;
    bool ok = r.Int16(item.x) && r.Int16(item.y) && r.Int16(item.cx) && r.Int16(item.cy) &&
              r.Word(item.id) && r.Dword(item.style) && r.Left() > 0;
    if (ok) {
      // Looks without advancing, since a byte below 0x80 is the name's first character and String
      // must still see it. The six predefined classes are 0x80 to 0x85; higher values are refused.
      classByte = r.p[r.pos];
      if (classByte >= 0x80) {
        ok = classByte < 0x80 + kControlClasses.size();
        if (ok) item.className = kControlClasses[classByte - 0x80];
        ++r.pos;
      } else {
        ok = r.String(item.className);
      }
    }
    // extra is read before it is passed as the length, as && evaluates left to right.
    ok = ok && r.String(item.text) && r.Byte(extra) && r.Bytes(item.extra, extra);
    if (!ok) {
      out = DialogTemplate{};
      return false;
    }
    out.items.push_back(std::move(item));
  }
  return true;
}

std::vector<uint8_t> WriteMenu(const std::vector<MenuItem>& bar) {
  Writer w;
  // Version and header size; ReadMenu accepts only zero for both.
  w.Word(0);
  w.Word(0);
  WriteMenuLevel(w, bar);
  return std::move(w.bytes);
}

bool ReadMenu(const uint8_t* bytes, std::size_t size, std::vector<MenuItem>& out) {
  out.clear();
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint16_t version = 0, headerSize = 0;
  if (!r.Word(version) || !r.Word(headerSize) || version != 0 || headerSize != 0) return false;
  if (r.Left() == 0) return true;  // an empty bar
  // Bytes after the bar's last item are not looked at.
  if (!ReadMenuLevel(r, out, 0)) {
    out.clear();
    return false;
  }
  return true;
}

std::vector<uint8_t> WriteGroupIcon(const std::vector<GroupIconEntry>& entries) {
  Writer w;
  w.Word(0);
  // 1 marks a group of icons, 2 one of cursors; each reader refuses the other's.
  w.Word(1);
  w.Word(static_cast<uint16_t>(entries.size()));
  for (const GroupIconEntry& e : entries) {
    // A side of 256 is stored as 0, as in an .ico directory.
    w.Byte(static_cast<uint8_t>(e.width));
    w.Byte(static_cast<uint8_t>(e.height));
    w.Byte(static_cast<uint8_t>(e.colorCount));
    w.Byte(0);
    w.Word(static_cast<uint16_t>(e.planes));
    w.Word(static_cast<uint16_t>(e.bitCount));
    w.Dword(e.bytesInRes);
    w.Word(e.number);
  }
  return std::move(w.bytes);
}

bool ReadGroupIcon(const uint8_t* bytes, std::size_t size, std::vector<GroupIconEntry>& out) {
  out.clear();
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint16_t reserved = 0, kind = 0, count = 0;
  if (!r.Word(reserved) || !r.Word(kind) || !r.Word(count) || reserved != 0 || kind != 1)
    return false;
  for (int i = 0; i < count; ++i) {
    GroupIconEntry e;
    uint8_t width = 0, height = 0, colors = 0, zero = 0;
    uint16_t planes = 0, bitCount = 0;
    if (!r.Byte(width) || !r.Byte(height) || !r.Byte(colors) || !r.Byte(zero) || !r.Word(planes) ||
        !r.Word(bitCount) || !r.Dword(e.bytesInRes) || !r.Word(e.number)) {
      out.clear();
      return false;
    }
    e.width = width == 0 ? 256 : width;
    e.height = height == 0 ? 256 : height;
    e.colorCount = colors;
    e.planes = planes;
    e.bitCount = bitCount;
    out.push_back(e);
  }
  return true;
}

// Expects a bitCount of 1, 4 or 8 and indexes that fit in it: a larger index would spill into a
// neighbouring pixel's bits. Pixels missing from the vector are written as 0, missing transparency
// as opaque.
std::vector<uint8_t> WriteIconImage(const IconImage& icon) {
  Writer w;
  const int colors = static_cast<int>(icon.palette.size());
  const uint32_t xorStride = RowStride(icon.width, icon.bitCount);
  const uint32_t andStride = RowStride(icon.width, 1);
  w.Dword(40);
  w.Dword(static_cast<uint32_t>(icon.width));
  // Doubled to count the XOR rows and the mask rows: an icon 32 pixels high stores 64.
  w.Dword(static_cast<uint32_t>(icon.height * 2));
  w.Word(1);
  w.Word(static_cast<uint16_t>(icon.bitCount));
  w.Dword(0);  // no compression
  // For 32 x 32 at 4 bits this is (16 + 4) * 32 = 640 bytes.
  w.Dword((xorStride + andStride) * static_cast<uint32_t>(icon.height));
  w.Dword(0);
  w.Dword(0);
  w.Dword(static_cast<uint32_t>(colors));
  w.Dword(0);
  for (uint32_t rgb : icon.palette) {
    w.Byte(static_cast<uint8_t>(rgb));
    w.Byte(static_cast<uint8_t>(rgb >> 8));
    w.Byte(static_cast<uint8_t>(rgb >> 16));
    w.Byte(0);
  }
  auto pixel = [&](int x, int y) -> std::size_t { return std::size_t(y) * icon.width + x; };
  // Rows go out from the bottom up, while pixel counts from the top.
  for (int y = icon.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(xorStride, 0);
    for (int x = 0; x < icon.width; ++x) {
      int bit = x * icon.bitCount;
      uint8_t index = pixel(x, y) < icon.pixels.size() ? icon.pixels[pixel(x, y)] : 0;
      // At 4 bits, x = 3 starts at bit 12: byte 1, shift 8 - 4 - 4 = 0, the low half.
      row[bit / 8] |= static_cast<uint8_t>(index << (8 - icon.bitCount - bit % 8));
    }
    w.Bytes(row.data(), row.size());
  }
  for (int y = icon.height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(andStride, 0);
    for (int x = 0; x < icon.width; ++x) {
      if (pixel(x, y) < icon.transparent.size() && icon.transparent[pixel(x, y)])
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    w.Bytes(row.data(), row.size());
  }
  return std::move(w.bytes);
}

// Unlike in icon entries, a side takes a full word, so 256 needs no special form, and there is no
// colour count.
std::vector<uint8_t> WriteGroupCursor(const std::vector<GroupCursorEntry>& entries) {
  Writer w;
  w.Word(0);
  w.Word(2);
  w.Word(static_cast<uint16_t>(entries.size()));
  for (const GroupCursorEntry& e : entries) {
    w.Word(static_cast<uint16_t>(e.width));
    w.Word(static_cast<uint16_t>(e.height));
    w.Word(static_cast<uint16_t>(e.planes));
    w.Word(static_cast<uint16_t>(e.bitCount));
    w.Dword(e.bytesInRes);
    w.Word(e.number);
  }
  return std::move(w.bytes);
}

bool ReadGroupCursor(const uint8_t* bytes, std::size_t size, std::vector<GroupCursorEntry>& out) {
  out.clear();
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint16_t reserved = 0, kind = 0, count = 0;
  if (!r.Word(reserved) || !r.Word(kind) || !r.Word(count) || reserved != 0 || kind != 2)
    return false;
  for (int i = 0; i < count; ++i) {
    GroupCursorEntry e;
    uint16_t width = 0, height = 0, planes = 0, bitCount = 0;
    if (!r.Word(width) || !r.Word(height) || !r.Word(planes) || !r.Word(bitCount) ||
        !r.Dword(e.bytesInRes) || !r.Word(e.number)) {
      out.clear();
      return false;
    }
    e.width = width;
    e.height = height;
    e.planes = planes;
    e.bitCount = bitCount;
    out.push_back(e);
  }
  return true;
}

std::vector<uint8_t> WriteFontDirectory(const std::vector<FontDirectoryEntry>& entries) {
  Writer w;
  w.Word(static_cast<uint16_t>(entries.size()));
  for (const FontDirectoryEntry& e : entries) {
    w.Word(e.index);
    // Padded with zeros or cut, because ReadFontDirectory takes exactly this many bytes and no
    // length is stored.
    std::vector<uint8_t> head = e.head;
    head.resize(kFontDirectoryHeadSize);
    w.Bytes(head.data(), head.size());
    w.String(e.device);
    w.String(e.face);
  }
  return std::move(w.bytes);
}

bool ReadFontDirectory(const uint8_t* bytes, std::size_t size,
                       std::vector<FontDirectoryEntry>& out) {
  out.clear();
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint16_t count = 0;
  if (!r.Word(count)) return false;
  for (int i = 0; i < count; ++i) {
    FontDirectoryEntry e;
    if (!r.Word(e.index) || !r.Bytes(e.head, kFontDirectoryHeadSize) || !r.String(e.device) ||
        !r.String(e.face)) {
      out.clear();
      return false;
    }
    out.push_back(std::move(e));
  }
  // Bytes left over make the whole directory invalid; the comma clears out before giving false.
  return r.Left() == 0 || (out.clear(), false);
}

bool ReadIconImage(const uint8_t* bytes, std::size_t size, IconImage& out) {
  out = IconImage{};
  if (bytes == nullptr) return false;
  Reader r{bytes, size};
  uint32_t headerSize = 0, width = 0, height = 0, compression = 0, sizeImage = 0, xppm = 0,
           yppm = 0, used = 0, important = 0;
  uint16_t planes = 0, bitCount = 0;
  if (!r.Dword(headerSize) || !r.Dword(width) || !r.Dword(height) || !r.Word(planes) ||
      !r.Word(bitCount) || !r.Dword(compression) || !r.Dword(sizeImage) || !r.Dword(xppm) ||
      !r.Dword(yppm) || !r.Dword(used) || !r.Dword(important))
    return false;
  // The stored height counts the XOR bits and the AND mask.
  if (headerSize < 40 || headerSize > size || width < 1 || width > kMaxIconSide || height < 2 ||
      height % 2 != 0 || height / 2 > kMaxIconSide || planes != 1 || compression != 0 ||
      (bitCount != 1 && bitCount != 4 && bitCount != 8))
    return false;
  const uint32_t maxColors = 1u << bitCount;
  const uint32_t colors = used == 0 ? maxColors : used;
  if (colors > maxColors) return false;
  const int w = static_cast<int>(width), h = static_cast<int>(height / 2);
  const std::size_t xorStride = RowStride(w, bitCount), andStride = RowStride(w, 1);
  const std::size_t paletteAt = headerSize, xorAt = paletteAt + 4 * colors;
  // For 32 x 32 with 16 colours and a 40-byte header, the palette is at 40, the XOR rows at 104,
  // the mask at 616 and the end at 744. The one test of end covers every byte read below.
  const std::size_t andAt = xorAt + xorStride * h, end = andAt + andStride * h;
  if (end > size) return false;

  out.width = w;
  out.height = h;
  out.bitCount = bitCount;
  for (uint32_t i = 0; i < colors; ++i) {
    const uint8_t* q = bytes + paletteAt + 4 * i;
    out.palette.push_back(static_cast<uint32_t>(q[2]) << 16 | q[1] << 8 | q[0]);
  }
  out.pixels.resize(std::size_t(w) * h);
  out.transparent.resize(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom-up.
    const uint8_t* xorRow = bytes + xorAt + xorStride * (h - 1 - y);
    const uint8_t* andRow = bytes + andAt + andStride * (h - 1 - y);
    for (int x = 0; x < w; ++x) {
      int bit = x * bitCount;
      uint8_t index =
          static_cast<uint8_t>((xorRow[bit / 8] >> (8 - bitCount - bit % 8)) & (maxColors - 1));
      // With fewer colours stored than bitCount allows, an index may point past them; refusing it
      // keeps every pixel a valid palette index.
      if (index >= colors) {
        out = IconImage{};
        return false;
      }
      out.pixels[std::size_t(y) * w + x] = index;
      out.transparent[std::size_t(y) * w + x] = (andRow[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return true;
}

}  // namespace platform::res
