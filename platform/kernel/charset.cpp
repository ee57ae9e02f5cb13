/*
 * Maps single bytes of the 8-bit set to and from Unicode code points, and finds their case and
 * class. The string converters loop over those single-character mappings: ToUtf8 passes each byte
 * through ToUnicode and AppendUtf8, while FromUtf8 decodes a sequence itself and hands the code
 * point to FromUnicode. One constant table serves both directions, so no state is kept and calls
 * may come in any order.
 */
#include "kernel/charset.h"

#include <array>

namespace platform::kernel::charset {
namespace {

// 0x80 to 0x9F are where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The capitals and small letters of the upper half that are each other's case: Š Œ Ž and Ÿ stand
// apart from the Latin-1 block, where a capital is its small letter less 0x20.
bool PairedUpper(uint8_t ch) {
  return ch == 0x8A || ch == 0x8C || ch == 0x8E || ch == 0x9F ||
         (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7);
}
bool PairedLower(uint8_t ch) {
  return ch == 0x9A || ch == 0x9C || ch == 0x9E || ch == 0xFF ||
         (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7);
}

}  // namespace

uint8_t ToUpper(uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<uint8_t>(ch - 0x20);
  if (!PairedLower(ch)) return ch;
  // Must come before the subtraction: 0xFF - 0x20 would give 0xDF, which is ß.
  if (ch == 0xFF) return 0x9F;
  // Pairs below 0xA0 lie 0x10 apart, the others 0x20: 0x9A becomes 0x8A, 0xE9 becomes 0xC9.
  return static_cast<uint8_t>(ch < 0xA0 ? ch - 0x10 : ch - 0x20);
}

uint8_t ToLower(uint8_t ch) {
  if (ch >= 'A' && ch <= 'Z') return static_cast<uint8_t>(ch + 0x20);
  if (!PairedUpper(ch)) return ch;
  if (ch == 0x9F) return 0xFF;
  return static_cast<uint8_t>(ch < 0xA0 ? ch + 0x10 : ch + 0x20);
}

bool IsUpper(uint8_t ch) {
  return (ch >= 'A' && ch <= 'Z') || PairedUpper(ch);
}

bool IsLower(uint8_t ch) {
  // ƒ ª µ º and ß have no capital here.
  return (ch >= 'a' && ch <= 'z') || PairedLower(ch) || ch == 0x83 || ch == 0xAA || ch == 0xB5 ||
         ch == 0xBA || ch == 0xDF;
}

bool IsAlpha(uint8_t ch) {
  return IsUpper(ch) || IsLower(ch) || ch == 0x88;  // ˆ: a modifier letter, of neither case
}

bool IsAlphaNumeric(uint8_t ch) {
  return IsAlpha(ch) || (ch >= '0' && ch <= '9') || ch == 0xB2 || ch == 0xB3 || ch == 0xB9;
}

char32_t ToUnicode(uint8_t ch) {
  return ch >= 0x80 && ch < 0xA0 ? kHigh[ch - 0x80] : ch;
}

bool FromUnicode(char32_t cp, uint8_t& ch) {
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
    ch = static_cast<uint8_t>(cp);
    return true;
  }
  // Code points 0x80 to 0x9F also reach this search and are refused, as no table entry holds such
  // a value.
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] != 0 && kHigh[i] == cp) {
      ch = static_cast<uint8_t>(0x80 + i);
      return true;
    }
  }
  return false;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                        : (lead >> 3) == 30 ? 4
                                                            : 0;
    // The mask drops the length bits of the lead byte. For E2 82 AC it keeps 2, and the loop makes
    // that 0x82, then 0x20AC, which is stored as byte 0x80.
    char32_t cp = length == 1 ? lead : length == 0 ? 0 : lead & (0x7F >> length);
    // The length check keeps the loop from reading past the end when the last sequence is cut
    // short.
    bool valid = length > 0 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    uint8_t ch = '_';
    if (valid && !FromUnicode(cp, ch)) ch = '_';
    out.push_back(static_cast<char>(ch));
    // After a bad sequence only one byte is skipped, so the next is tried as a lead itself: a
    // final E2 82 gives two '_', but a whole character outside the set gives one.
    i += valid ? length : 1;
  }
  return out;
}

std::string ToUtf8(std::string_view text8) {
  std::string out;
  out.reserve(text8.size());
  for (char c : text8) {
    char32_t cp = ToUnicode(static_cast<uint8_t>(c));
    // A zero byte also maps to 0, so it comes out as U+FFFD like the undefined ones.
    AppendUtf8(out, cp ? cp : 0xFFFD);
  }
  return out;
}

}  // namespace platform::kernel::charset
