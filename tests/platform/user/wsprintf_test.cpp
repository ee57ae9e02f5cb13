// wsprintf and wvsprintf against what the real API gives for the same arguments (the expected
// values were taken from the cross-compiled calls under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdarg>
#include <cstring>
#include <string>

namespace {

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
  EXPECT_EQ(wsprintf(buffer, "%s", longText.c_str()), 1024);
  EXPECT_EQ(std::strlen(buffer), 1023u);
  EXPECT_EQ(buffer[1024], '#');
  // A width alone cannot run past it either.
  std::memset(buffer, '#', sizeof buffer);
  wsprintf(buffer, "%2000d", 1);
  EXPECT_EQ(std::strlen(buffer), 1023u);
  EXPECT_EQ(buffer[1024], '#');
}

}  // namespace
