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
  EXPECT_EQ(lstrcat(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcmp(nullptr, nullptr), 0);
  EXPECT_EQ(lstrcmp(nullptr, "a"), -1);
  EXPECT_EQ(lstrcmpi("a", nullptr), 1);
}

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

}  // namespace
