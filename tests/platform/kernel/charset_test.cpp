// The 8-bit set against the host's own tables: its iconv for the code points and its Unicode case
// mapping for the letters, so that no expected value is copied from the set's table.
#include <gtest/gtest.h>

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <string>

#include "kernel/charset.h"

namespace {

namespace charset = platform::kernel::charset;

// The byte in UTF-8 as the host's iconv has Windows-1252; empty for the bytes it leaves undefined.
std::string HostUtf8(uint8_t byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1252");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(byte)}, out[8];
  char *from = in, *to = out;
  size_t inLeft = 1, outLeft = sizeof out;
  const bool ok = iconv(cd, &from, &inLeft, &to, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  return ok ? std::string(out, to) : std::string();
}

// NUL ends the texts these take, and has no code point of its own here.
TEST(Charset, EveryByteIsTheHostsWindows1252AndComesBackFromUtf8) {
  int undefined = 0;
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    const std::string host = HostUtf8(byte);
    const std::string one(1, static_cast<char>(byte));
    if (host.empty()) {
      ++undefined;
      EXPECT_EQ(charset::ToUnicode(byte), 0u) << b;
      EXPECT_EQ(charset::ToUtf8(one), "\xEF\xBF\xBD") << b;
      continue;
    }
    EXPECT_EQ(charset::ToUtf8(one), host) << b;
    EXPECT_EQ(charset::FromUtf8(host), one) << b;
    uint8_t back = 0;
    EXPECT_TRUE(charset::FromUnicode(charset::ToUnicode(byte), back)) << b;
    EXPECT_EQ(back, byte) << b;
  }
  EXPECT_EQ(undefined, 5);
}

TEST(Charset, CodePointsOutsideTheSetHaveNoByte) {
  // The C1 controls' places hold other characters; the set ends at U+00FF.
  for (char32_t cp : {U'\u0080', U'\u0081', U'\u009F', U'\u0100', U'\u2015', U'\uFFFD'}) {
    uint8_t ch = 'x';
    EXPECT_FALSE(charset::FromUnicode(cp, ch)) << static_cast<uint32_t>(cp);
  }
}

TEST(Charset, Utf8EncodesEachLengthAtItsBounds) {
  struct Case {
    char32_t cp;
    const char* utf8;
  } cases[] = {
      {U'\u007F', "\x7F"},
      {U'\u0080', "\xC2\x80"},
      {U'\u07FF', "\xDF\xBF"},
      {U'\u0800', "\xE0\xA0\x80"},
      {U'\uFFFF', "\xEF\xBF\xBF"},
      {U'\U00010000', "\xF0\x90\x80\x80"},
      {U'\U0010FFFF', "\xF4\x8F\xBF\xBF"},
      {U'\u2FC1', "\xE2\xBF\x81"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    std::string out = "<";
    charset::AppendUtf8(out, c.cp);
    EXPECT_EQ(out, std::string("<") + c.utf8) << static_cast<uint32_t>(c.cp);
  }
}

TEST(Charset, FromUtf8GivesAnUnderscoreForWhatTheSetCannotHold) {
  struct Case {
    const char *utf8, *text8;
  } cases[] = {
      {"caf\xC3\xA9", "caf\xE9"},
      {"\xE2\x82\xAC", "\x80"},
      {"a\xF0\x9F\x98\x80z", "a_z"},  // a character beyond the set, one underscore
      {"\xE2\x80\x95", "_"},          // in the set's block, not in the set
      {"a\xC3", "a_"},                // cut short
      {"\xC3(", "_("},                // no continuation byte
      {"\xE2\x82(", "__("},           // nor for the third byte
      {"\x80x", "_x"},                // a continuation byte alone
      {"\xFF\xFE", "__"},             // no lead byte
      {"\xF0\x9F\x98", "___"},        // a four-byte lead cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(charset::FromUtf8(c.utf8), c.text8) << c.utf8;
  }
}

// The case of a letter is the one Unicode gives its code point, where the set holds both; ª and º
// stay small letters, as the window system has them, and ˆ is a letter of neither case.
TEST(Charset, CaseAndClassFollowUnicodeWithinTheSet) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  ASSERT_NE(utf8, static_cast<locale_t>(0));
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    const auto cp = static_cast<wint_t>(charset::ToUnicode(byte));
    uint8_t upper = byte, lower = byte;
    if (cp != 0) {
      if (!charset::FromUnicode(static_cast<char32_t>(towupper_l(cp, utf8)), upper)) upper = byte;
      if (!charset::FromUnicode(static_cast<char32_t>(towlower_l(cp, utf8)), lower)) lower = byte;
    }
    const bool ordinal = byte == 0xAA || byte == 0xBA;
    const bool isLower = cp != 0 && (iswlower_l(cp, utf8) || ordinal);
    const bool isUpper = cp != 0 && iswupper_l(cp, utf8);
    EXPECT_EQ(charset::ToUpper(byte), upper) << b;
    EXPECT_EQ(charset::ToLower(byte), lower) << b;
    EXPECT_EQ(charset::IsUpper(byte), isUpper) << b;
    EXPECT_EQ(charset::IsLower(byte), isLower) << b;
    EXPECT_EQ(charset::IsAlpha(byte), isUpper || isLower || byte == 0x88) << b;
    const bool digit = (b >= '0' && b <= '9') || byte == 0xB2 || byte == 0xB3 || byte == 0xB9;
    EXPECT_EQ(charset::IsAlphaNumeric(byte), charset::IsAlpha(byte) || digit) << b;
  }
  freelocale(utf8);
}

}  // namespace
