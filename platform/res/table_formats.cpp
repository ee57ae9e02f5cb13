// The string table and accelerator table forms (see resource_format.h).
#include <algorithm>

#include "res/byte_io.h"
#include "res/resource_format.h"

namespace platform::res {

// Always writes sixteen entries: an index past the end of the vector becomes a zero length byte,
// and strings after the sixteenth are ignored. "ab" is stored as 02 61 62.
std::vector<uint8_t> WriteStringTable(const std::vector<std::string>& strings) {
  byte_io::Writer w;
  for (std::size_t i = 0; i < kStringsPerTable; ++i) {
    const std::string none;
    const std::string& s = i < strings.size() ? strings[i] : none;
    std::size_t length = std::min(s.size(), kMaxStringLength);
    w.Byte(static_cast<uint8_t>(length));
    w.Bytes(reinterpret_cast<const uint8_t*>(s.data()), length);
  }
  return std::move(w.bytes);
}

// Entries carry no offsets, so the ones before the wanted one are read through to reach it. Damage
// after that entry goes unnoticed, and out is untouched on failure.
bool ReadStringTableEntry(const uint8_t* bytes, std::size_t size, std::size_t index,
                          std::string& out) {
  if (bytes == nullptr || index >= kStringsPerTable) return false;
  byte_io::Reader r{bytes, size};
  for (std::size_t i = 0;; ++i) {
    uint8_t length = 0;
    std::vector<uint8_t> text;
    if (!r.Byte(length) || !r.Bytes(text, length)) return false;
    if (i == index) {
      out.assign(text.begin(), text.end());
      return true;
    }
  }
}

std::vector<uint8_t> WriteAccelerators(const std::vector<Accelerator>& table) {
  byte_io::Writer w;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // A mark left in the caller's flags would end reading early, so it is cleared everywhere and
    // set on the last entry alone.
    uint8_t flags = table[i].flags & ~kLastAccelerator;
    if (i + 1 == table.size()) flags |= kLastAccelerator;
    w.Byte(flags);
    w.Word(table[i].key);
    w.Word(table[i].id);
  }
  return std::move(w.bytes);
}

// Bytes after the marked entry are ignored. On failure out is empty, never partly filled.
bool ReadAccelerators(const uint8_t* bytes, std::size_t size, std::vector<Accelerator>& out) {
  out.clear();
  if (bytes == nullptr) return false;
  byte_io::Reader r{bytes, size};
  for (;;) {
    Accelerator a;
    if (!r.Byte(a.flags) || !r.Word(a.key) || !r.Word(a.id)) break;
    bool last = a.flags & kLastAccelerator;
    a.flags &= ~kLastAccelerator;
    out.push_back(a);
    if (last) return true;
  }
  out.clear();
  return false;
}

}  // namespace platform::res
