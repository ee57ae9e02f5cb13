// The platform's 8-bit character set (Windows-1252) against the host's UTF-8: for the display,
// the keyboard and the names of files.
#ifndef PLATFORM_KERNEL_CHARSET_H
#define PLATFORM_KERNEL_CHARSET_H

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::kernel::charset {

// The Unicode code point of an 8-bit character; 0 for the five bytes the set leaves undefined.
char32_t ToUnicode(uint8_t ch);
// The 8-bit character for a code point; false when the set has none.
bool FromUnicode(char32_t codePoint, uint8_t& ch);

void AppendUtf8(std::string& out, char32_t codePoint);
std::string ToUtf8(std::string_view text8);
// The other way, for names the host gives: a character the set cannot hold, or a byte that is
// no UTF-8, becomes '_'.
std::string FromUtf8(std::string_view utf8);

// Case and class of an 8-bit character as the window system sees them: the letters of the set's
// upper half included (Š, Œ, Ž, Ÿ and the accented ones); ß, µ, ƒ, ª and º are lower-case letters
// with no capital in the set; ¹, ² and ³ count as digits only for IsAlphaNumeric.
uint8_t ToUpper(uint8_t ch);
uint8_t ToLower(uint8_t ch);
bool IsAlpha(uint8_t ch);
bool IsAlphaNumeric(uint8_t ch);
bool IsUpper(uint8_t ch);
bool IsLower(uint8_t ch);

}  // namespace platform::kernel::charset

#endif
