// The records of a 32-bit .res file as the cross toolchain's resource compiler writes it: data
// size, header size, type and name (0xFFFF and a number, or a UTF-16 text), the rest of the
// header, then the data, each record aligned to four bytes. Tests compare our compiler's output
// with it.
#ifndef TESTS_SUPPORT_RES_FILE_H
#define TESTS_SUPPORT_RES_FILE_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct ResRecord {
  // A type or name given by number is "#number"; one given as text is that text.
  std::string type, name;
  uint16_t flags = 0;  // the memory flags: moveable, pure, preload, discardable
  std::string data;
};

inline uint32_t LittleEndian(const std::string& b, std::size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | uint8_t(b[at + i]);
  return value;
}

// False for a file that is not well formed; the empty first record of every file is left out.
inline bool ReadResFile(const std::string& path, std::vector<ResRecord>& out) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out.clear();
  for (std::size_t at = 0; at + 8 <= file.size();) {
    const uint32_t dataSize = LittleEndian(file, at, 4), headerSize = LittleEndian(file, at + 4, 4);
    if (headerSize < 16 || at + headerSize + dataSize > file.size()) return false;
    std::size_t p = at + 8;
    auto field = [&](std::string& text) {
      if (LittleEndian(file, p, 2) == 0xFFFF) {
        text = "#" + std::to_string(LittleEndian(file, p + 2, 2));
        p += 4;
        return;
      }
      for (; p + 2 <= at + headerSize && LittleEndian(file, p, 2) != 0; p += 2)
        text += static_cast<char>(LittleEndian(file, p, 2));
      p += 2;
    };
    ResRecord record;
    field(record.type);
    field(record.name);
    p = (p + 3) & ~std::size_t{3};
    if (p + 6 <= at + headerSize)
      record.flags = static_cast<uint16_t>(LittleEndian(file, p + 4, 2));
    record.data = file.substr(at + headerSize, dataSize);
    if (record.type != "#0") out.push_back(std::move(record));
    at = (at + headerSize + dataSize + 3) & ~std::size_t{3};
  }
  return true;
}

}  // namespace testsupport

#endif
