// The lstr calls against what the real API gives for the same arguments (the expected values
// were taken from the cross-compiled calls under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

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

// Besides letters, digits and punctuation: the en and em dashes count only when all else is equal,
// as the hyphen does, and then byte by byte; a superscript digit comes just after its digit; the
// thorn after z.
TEST(LstrCalls, CompareAsWordsSort) {
  struct Case {
    const char *a, *b;
    int cmp, cmpi;
  } cases[] = {
      {"a", "B", -1, -1},       {"a", "A", -1, 0},        {"A", "a", 1, 0},
      {"ab", "Ab", -1, 0},      {"co-op", "coop", 1, 1},  {"e", "\xe9", -1, -1},
      {"\xe9", "f", -1, -1},    {"1", "a", -1, -1},       {"_", "a", -1, -1},
      {"Z", "\xe0", 1, 1},      {"abc", "abd", -1, -1},   {"", "a", -1, -1},
      {"a-b", "ab", 1, 1},      {"x", "X", -1, 0},        {"ss", "\xdf", 0, 0},
      {"a b", "ab", -1, -1},    {"!", "1", -1, -1},       {"'a", "a", 1, 1},
      {"same", "same", 0, 0},   {"\x96z", "z", 1, 1},     {"\x97z", "z", 1, 1},
      {"a'b", "a-b", -1, -1},   {"1", "\xB9", -1, -1},    {"\xB9", "2", -1, -1},
      {"\xB2", "3", -1, -1},    {"\xB2", "1", 1, 1},      {"3", "\xB3", -1, -1},
      {"\xB3", "4", -1, -1},    {"\xB3", "2", 1, 1},      {"z", "\xFE", -1, -1},
      {"y", "\xFD", -1, -1},    {"\xFD", "\xFF", -1, -1}, {"\xFF", "z", -1, -1},
      {"\xE8", "\xEB", -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmp(c.a, c.b), c.cmp) << c.a << " / " << c.b;
    EXPECT_EQ(lstrcmpi(c.a, c.b), c.cmpi) << c.a << " / " << c.b;
  }
}

// Punctuation and symbols, each before the next, as the real word sort orders them under Wine; the
// last still before the digits.
TEST(LstrCalls, PunctuationSortsInTheWordSortsOrder) {
  const unsigned char order[] = {
      0x20, 0xA0, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x28, 0x29, 0x2A, 0x2C, 0x2E, 0x2F,
      0x3A, 0x3B, 0x3F, 0x40, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F, 0x60, 0x7B, 0x7C, 0x7D, 0x7E,
      0xA1, 0xA6, 0xA8, 0xAF, 0xB4, 0xB8, 0xBF, 0x98, 0x91, 0x92, 0x82, 0x93, 0x94, 0x84,
      0x8B, 0x9B, 0xA2, 0xA3, 0xA4, 0xA5, 0x80, 0x2B, 0x3C, 0x3D, 0x3E, 0xB1, 0xAB, 0xBB,
      0xD7, 0xF7, 0xA7, 0xA9, 0xAC, 0xAE, 0xB0, 0xB6, 0xB7, 0x85, 0x86, 0x87, 0x95, 0x89,
      0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xBC, 0xBD, 0xBE, 0x99, '0',
  };
  for (std::size_t i = 0; i + 1 < sizeof order; ++i) {
    const char a[] = {static_cast<char>(order[i]), '\0'};
    const char b[] = {static_cast<char>(order[i + 1]), '\0'};
    EXPECT_EQ(lstrcmp(a, b), -1) << std::hex << int{order[i]} << " / " << int{order[i + 1]};
    EXPECT_EQ(lstrcmpi(b, a), 1) << std::hex << int{order[i + 1]} << " / " << int{order[i]};
  }
}

}  // namespace
