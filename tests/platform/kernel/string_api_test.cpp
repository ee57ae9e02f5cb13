// The string calls against what the real API gives for the same arguments (the expected values
// were taken from the cross-compiled calls under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

// The length check holds only while the output stays below the 1024-byte limit tested further
// down, so cut-off text needs a direct call. EXPECT does not stop the helper: a mismatch is
// reported with the format, and the text is still returned.
std::string Format(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  int length = wvsprintf(buffer, format, args);
  va_end(args);
  EXPECT_EQ(length, static_cast<int>(std::strlen(buffer))) << format;
  return buffer;
}

TEST(Wsprintf, ConversionsFlagsWidthsAndSizes) {
  EXPECT_EQ(Format("%d|%5d|%-5d|%05d|%.3d|%x|%#x|%#X|%lu|%ld|%u", -42, 42, 42, -42, 7, 255, 255,
                   255, 4000000000UL, -5L, -1),
            "-42|   42|42   |-0042|007|ff|0xff|0XFF|4000000000|-5|4294967295");
  // Two results differ from what printf gives. The width in %-#08x counts the digits alone: "ff"
  // is padded to 8 and "0x" comes on top, making 10 characters. In %08.3d the zero flag still
  // works beside a precision, so -7 fills all 8 places.
  EXPECT_EQ(Format("%s|%.2s|%5s|%-5s|%c|%%|%q|%5c|%-#08x|%08.3d|%-05d", "abc", "abc", "ab", "ab",
                   'Z', 'Q', 255, -7, 3),
            "abc|ab|   ab|ab   |Z|%|q|    Q|0xff      |-0000007|3    ");
  // An h is read and ignored; '#' before o, '+' and ' ' are no flags: what follows is printed.
  EXPECT_EQ(Format("%hd|%lx|%i|%05s|%.0d|%#o|%+d|% d|%p", 70000, 0xABCDEFL, 12, "x", 0,
                   reinterpret_cast<void*>(0x1234)),
            "70000|abcdef|12|    x|0|o|+d| d|0000000000001234");
  EXPECT_EQ(Format("%s and %I64d", static_cast<const char*>(nullptr), -(1LL << 40)),
            "(null) and -1099511627776");
}

TEST(Wsprintf, NeverWritesPastItsLimit) {
  std::string longText(1500, 'a');
  char buffer[2048];
  std::memset(buffer, '#', sizeof buffer);
  // The result is 1024 although only 1023 characters are stored: the terminator sits at index
  // 1023, and the '#' at index 1024 shows that nothing was written after it.
  EXPECT_EQ(wsprintf(buffer, "%s", longText.c_str()), 1024);
  EXPECT_EQ(std::strlen(buffer), 1023u);
  EXPECT_EQ(buffer[1024], '#');
  // A width alone cannot run past it either.
  std::memset(buffer, '#', sizeof buffer);
  wsprintf(buffer, "%2000d", 1);
  EXPECT_EQ(std::strlen(buffer), 1023u);
  EXPECT_EQ(buffer[1024], '#');
}

TEST(LstrCalls, LengthCopyConcatenateAndNulls) {
  char buffer[16] = "ab";
  EXPECT_EQ(lstrcat(buffer, "cd"), buffer);
  EXPECT_STREQ(buffer, "abcd");
  EXPECT_EQ(lstrlen(buffer), 4);
  EXPECT_EQ(lstrcpy(buffer, "x"), buffer);
  EXPECT_STREQ(buffer, "x");
  EXPECT_EQ(lstrlen(nullptr), 0);
  EXPECT_EQ(lstrcpy(nullptr, "x"), nullptr);
  // A null source makes the result null, not the destination, so the return value cannot be used
  // as the buffer without a check.
  EXPECT_EQ(lstrcat(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcmp(nullptr, nullptr), 0);
  EXPECT_EQ(lstrcmp(nullptr, "a"), -1);
  EXPECT_EQ(lstrcmpi("a", nullptr), 1);
}

// The expected order is not that of the byte values: "a" sorts before "B", and "co-op" is compared
// as "coop" first, with the hyphen only breaking the tie. Results are matched exactly as -1, 0 or
// 1, not just by sign.
TEST(LstrCalls, CompareAsWordsSort) {
  struct Case {
    const char *a, *b;
    int cmp, cmpi;
  } cases[] = {
      {"a", "B", -1, -1},      {"a", "A", -1, 0},     {"A", "a", 1, 0},       {"ab", "Ab", -1, 0},
      {"co-op", "coop", 1, 1}, {"e", "\xe9", -1, -1}, {"\xe9", "f", -1, -1},  {"1", "a", -1, -1},
      {"_", "a", -1, -1},      {"Z", "\xe0", 1, 1},   {"abc", "abd", -1, -1}, {"", "a", -1, -1},
      {"a-b", "ab", 1, 1},     {"x", "X", -1, 0},     {"ss", "\xdf", 0, 0},   {"a b", "ab", -1, -1},
      {"!", "1", -1, -1},      {"'a", "a", 1, 1},     {"same", "same", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmp(c.a, c.b), c.cmp) << c.a << " / " << c.b;
    EXPECT_EQ(lstrcmpi(c.a, c.b), c.cmpi) << c.a << " / " << c.b;
  }
}

TEST(CharacterCalls, CaseAndClassOverTheWholeSet) {
  char text[] = "abc \xe9\xff\x9a\xdf\xb5 XYZ";
  EXPECT_EQ(AnsiUpper(text), text);
  // 0xFF pairs with 0x9F, so case cannot be changed by adding or subtracting 0x20 throughout. 0xDF
  // and 0xB5 stay as they are. The conversion is done in place, so AnsiLower below starts from
  // this upper-case text.
  EXPECT_STREQ(text, "ABC \xc9\x9f\x8a\xdf\xb5 XYZ");
  EXPECT_STREQ(AnsiLower(text), "abc \xe9\xff\x9a\xdf\xb5 xyz");
  // A character in the pointer's low word comes back the same way.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t{'a'}))),
            uintptr_t{'A'});
  char buff[] = "ab\0cd";
  // The count rules here, not the terminator: the letters after the embedded null change too.
  EXPECT_EQ(AnsiUpperBuff(buff, 5), 5u);
  EXPECT_EQ(std::memcmp(buff, "AB\0CD", 5), 0);

  struct Class {
    unsigned char ch;
    bool alpha, upper, lower, alnum;
  } classes[] = {
      {'a', 1, 0, 1, 1},  {'Q', 1, 1, 0, 1},  {'5', 0, 0, 0, 1},  {'_', 0, 0, 0, 0},
      {0x83, 1, 0, 1, 1}, {0x88, 1, 0, 0, 1}, {0x8A, 1, 1, 0, 1}, {0x9F, 1, 1, 0, 1},
      {0xAA, 1, 0, 1, 1}, {0xB2, 0, 0, 0, 1}, {0xB5, 1, 0, 1, 1}, {0xC0, 1, 1, 0, 1},
      {0xD7, 0, 0, 0, 0}, {0xDF, 1, 0, 1, 1}, {0xF7, 0, 0, 0, 0}, {0xFF, 1, 0, 1, 1},
      {0x80, 0, 0, 0, 0}, {0xA0, 0, 0, 0, 0},
  };
  for (const Class& c : classes) {
    // Where char is signed, codes from 0x80 up become negative here, and they must still be
    // classified by their byte value.
    auto ch = static_cast<CHAR>(c.ch);
    EXPECT_EQ(!!IsCharAlpha(ch), c.alpha) << int{c.ch};
    EXPECT_EQ(!!IsCharUpper(ch), c.upper) << int{c.ch};
    EXPECT_EQ(!!IsCharLower(ch), c.lower) << int{c.ch};
    EXPECT_EQ(!!IsCharAlphaNumeric(ch), c.alnum) << int{c.ch};
  }
}

TEST(CharacterCalls, NextAndPreviousStopAtTheEnds) {
  const char* text = "ab";
  EXPECT_EQ(AnsiNext(text), text + 1);
  EXPECT_EQ(AnsiNext(text + 2), text + 2);
  EXPECT_EQ(AnsiPrev(text, text + 1), text);
  EXPECT_EQ(AnsiPrev(text, text), text);
}

}  // namespace
