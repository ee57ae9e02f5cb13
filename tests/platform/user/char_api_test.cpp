// The character calls against what the real API gives for the same arguments (the expected values
// were taken from the cross-compiled calls under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

namespace {

TEST(CharacterCalls, CaseAndClassOverTheWholeSet) {
  char text[] = "abc \xe9\xff\x9a\xdf\xb5 XYZ";
  EXPECT_EQ(AnsiUpper(text), text);
  EXPECT_STREQ(text, "ABC \xc9\x9f\x8a\xdf\xb5 XYZ");
  EXPECT_STREQ(AnsiLower(text), "abc \xe9\xff\x9a\xdf\xb5 xyz");
  // A character in the pointer's low word comes back the same way.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(uintptr_t{'a'}))),
            uintptr_t{'A'});
  char buff[] = "ab\0cd";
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
