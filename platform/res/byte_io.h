// Little-endian reading and writing of the stored forms, shared by the format files of res/.
#ifndef PLATFORM_RES_BYTE_IO_H
#define PLATFORM_RES_BYTE_IO_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform::res::byte_io {

// Little-endian output into a growing buffer.
struct Writer {
  std::vector<uint8_t> bytes;

  void Byte(uint8_t v) { bytes.push_back(v); }
  void Word(uint16_t v) {
    Byte(static_cast<uint8_t>(v));
    Byte(static_cast<uint8_t>(v >> 8));
  }
  void Dword(uint32_t v) {
    Word(static_cast<uint16_t>(v));
    Word(static_cast<uint16_t>(v >> 16));
  }
  void Bytes(const uint8_t* p, std::size_t n) { bytes.insert(bytes.end(), p, p + n); }
  void String(const std::string& s) {
    Bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    Byte(0);
  }
};

// Little-endian input that never reads past its end: every read reports whether the bytes were
// there, and a failed read leaves the value untouched.
struct Reader {
  const uint8_t* p;
  std::size_t size;
  std::size_t pos = 0;

  std::size_t Left() const { return size - pos; }
  bool Byte(uint8_t& v) {
    if (Left() < 1) return false;
    v = p[pos++];
    return true;
  }
  bool Word(uint16_t& v) {
    if (Left() < 2) return false;
    v = static_cast<uint16_t>(p[pos] | p[pos + 1] << 8);
    pos += 2;
    return true;
  }
  bool Int16(int16_t& v) {
    uint16_t w = 0;
    if (!Word(w)) return false;
    v = static_cast<int16_t>(w);
    return true;
  }
  bool Dword(uint32_t& v) {
    uint16_t lo = 0, hi = 0;
    if (Left() < 4) return false;
    Word(lo);
    Word(hi);
    v = static_cast<uint32_t>(lo) | static_cast<uint32_t>(hi) << 16;
    return true;
  }
  bool String(std::string& s) {
    const void* nul = std::memchr(p + pos, 0, Left());
    if (nul == nullptr) return false;
    std::size_t end = static_cast<const uint8_t*>(nul) - p;
    s.assign(reinterpret_cast<const char*>(p + pos), end - pos);
    pos = end + 1;
    return true;
  }
  bool Bytes(std::vector<uint8_t>& out, std::size_t n) {
    if (Left() < n) return false;
    out.assign(p + pos, p + pos + n);
    pos += n;
    return true;
  }
};

}  // namespace platform::res::byte_io

#endif
