// Profile files as the era's calls read and change them: names without regard to case, the
// default, the lists a NULL key or section gives and their cut, deletions by NULL, and a change
// that leaves every line it does not touch as it was; WIN.INI in the Windows directory.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "support/scratch_dir.h"

namespace dos_test {
namespace {

using testsupport::ReadBytes;
using testsupport::ScratchDir;

// A file a person edited: a comment, blanks, spacing around '=', a quoted value, LF and CR LF
// endings, a section header with blanks inside its brackets and no ending on the last line.
constexpr char kEdited[] =
    "; settings\r\n"
    "[Window]\r\n"
    "  Width = 40 \r\n"
    "Title=\"  Notes  \"\n"
    "\r\n"
    "[ Colours ]\r\n"
    "text=blue\r\n"
    "back=white";

TEST(Profile, ReadingByNameWithoutCaseAndTheDefault) {
  ScratchDir scratch;
  scratch.Put("app.ini", kEdited);
  char buffer[64];
  struct Case {
    const char *section, *key, *fallback, *expected;
  };
  const Case cases[] = {
      {"Window", "Width", "x", "40"},
      {"WINDOW", "width", "x", "40"},
      {"window", "Title", "x", "  Notes  "},  // blanks inside quotes stay
      {"colours", "TEXT", "x", "blue"},
      {"Colours", "back", "x", "white"},
      {"Window", "Height", "deflt  ", "deflt"},  // the default's trailing blanks go
      {"Nowhere", "Width", nullptr, ""},
      {"Window", "; settings", "none", "none"},  // a comment is no key
  };
  for (const Case& c : cases) {
    const int length =
        GetPrivateProfileString(c.section, c.key, c.fallback, buffer, sizeof buffer, ".\\app.ini");
    EXPECT_STREQ(buffer, c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(length, static_cast<int>(std::string(c.expected).size())) << c.key;
  }
  // Quotes around nothing are an empty value; a lone quote, quotes that do not pair and a value
  // that ends with the letter it begins with stand as they are.
  scratch.Put("quotes.ini", "[q]\r\nnone=\"\"\r\none='\r\nodd='x\"\r\nends=abca\r\n");
  const std::pair<const char*, const char*> quoted[] = {
      {"none", ""}, {"one", "'"}, {"odd", "'x\""}, {"ends", "abca"}};
  for (const auto& [key, value] : quoted) {
    EXPECT_EQ(GetPrivateProfileString("q", key, "dflt", buffer, sizeof buffer, ".\\quotes.ini"),
              static_cast<int>(std::string(value).size()))
        << key;
    EXPECT_STREQ(buffer, value) << key;
  }
  // Cut to the buffer, its zero included.
  EXPECT_EQ(GetPrivateProfileString("Window", "Title", "", buffer, 5, "app.ini"), 0)
      << "named without a directory, the file is looked for in the Windows directory";
  EXPECT_EQ(GetPrivateProfileString("Window", "Title", "", buffer, 5, ".\\app.ini"), 4);
  EXPECT_STREQ(buffer, "  No");
  EXPECT_EQ(GetPrivateProfileString("Window", "Title", "", nullptr, 5, ".\\app.ini"), 0);
  EXPECT_EQ(GetPrivateProfileString("Window", "Title", "", buffer, 0, ".\\app.ini"), 0);
  EXPECT_EQ(GetPrivateProfileString("Window", "Title", "dflt", buffer, 64, ".\\none.ini"), 4);
  EXPECT_STREQ(buffer, "dflt");

  EXPECT_EQ(GetPrivateProfileInt("window", "width", 7, ".\\app.ini"), 40);
  EXPECT_EQ(GetPrivateProfileInt("Colours", "text", 7, ".\\app.ini"), 0);  // no digits
  EXPECT_EQ(GetPrivateProfileInt("Window", "Height", 7, ".\\app.ini"), 7);
  EXPECT_EQ(GetPrivateProfileInt("Window", "Height", -2, ".\\app.ini"), static_cast<UINT>(-2));
}

TEST(Profile, ANullKeyListsTheKeysAndTheListIsCutWithTwoZeros) {
  ScratchDir scratch;
  scratch.Put("app.ini", kEdited);
  char buffer[64];
  EXPECT_EQ(GetPrivateProfileString("colours", nullptr, "", buffer, sizeof buffer, ".\\app.ini"),
            10);
  EXPECT_EQ(std::string(buffer, 11), std::string("text\0back\0\0", 11));
  EXPECT_EQ(GetPrivateProfileString("colours", nullptr, "", buffer, 8, ".\\app.ini"), 6);
  EXPECT_EQ(std::string(buffer, 8), std::string("text\0b\0\0", 8));
  // Room for the whole list but its last zero, for the whole list, and for nothing but a zero.
  EXPECT_EQ(GetPrivateProfileString("colours", nullptr, "", buffer, 10, ".\\app.ini"), 8);
  EXPECT_EQ(std::string(buffer, 10), std::string("text\0bac\0\0", 10));
  EXPECT_EQ(GetPrivateProfileString("colours", nullptr, "", buffer, 11, ".\\app.ini"), 10);
  EXPECT_EQ(std::string(buffer, 11), std::string("text\0back\0\0", 11));
  buffer[0] = 'x';
  EXPECT_EQ(GetPrivateProfileString("colours", nullptr, "", buffer, 1, ".\\app.ini"), 0);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, ".\\app.ini"), 15);
  EXPECT_EQ(std::string(buffer, 16), std::string("Window\0Colours\0\0", 16));
  EXPECT_EQ(GetPrivateProfileString("Nowhere", nullptr, "", buffer, sizeof buffer, ".\\app.ini"),
            0);
  EXPECT_EQ(buffer[0], '\0');
}

TEST(Profile, AChangeRewritesOnlyTheLinesItTouches) {
  ScratchDir scratch;
  scratch.Put("app.ini", kEdited);
  const char* file = ".\\app.ini";
  // The key keeps the file's spelling of it.
  EXPECT_TRUE(WritePrivateProfileString("WINDOW", "width", "52", file));
  EXPECT_TRUE(WritePrivateProfileString("window", "Height", "12", file));  // after the last key
  EXPECT_TRUE(WritePrivateProfileString("Colours", "back", nullptr, file));
  EXPECT_TRUE(WritePrivateProfileString("Colours", "gone", nullptr, file));  // nothing to delete
  EXPECT_TRUE(WritePrivateProfileString("Font", "Size", "10", file));        // a new section
  EXPECT_EQ(ReadBytes("app.ini"),
            "; settings\r\n"
            "[Window]\r\n"
            "Width=52\r\n"
            "Title=\"  Notes  \"\n"
            "Height=12\r\n"
            "\r\n"
            "[ Colours ]\r\n"
            "text=blue\r\n"
            "[Font]\r\n"
            "Size=10\r\n");
  // A NULL key deletes the section and what stands under it.
  EXPECT_TRUE(WritePrivateProfileString("window", nullptr, nullptr, file));
  EXPECT_EQ(ReadBytes("app.ini"),
            "; settings\r\n"
            "[ Colours ]\r\n"
            "text=blue\r\n"
            "[Font]\r\n"
            "Size=10\r\n");
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "a", "b", file));
  EXPECT_FALSE(WritePrivateProfileString("a", "b", "c", "Q:\\app.ini"));  // no such drive
  EXPECT_FALSE(WritePrivateProfileString("a", "b", "c", ".\\no\\such\\dir.ini"));
  // A file whose one line has no line end gets one before the new entry.
  scratch.Put("bare.ini", "[s]");
  EXPECT_TRUE(WritePrivateProfileString("s", "k", "v", ".\\bare.ini"));
  EXPECT_EQ(ReadBytes("bare.ini"), "[s]\r\nk=v\r\n");
  // A key written twice by hand goes whole: its second line does not show through.
  scratch.Put("twice.ini", "[a]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\nj=4\r\n");
  EXPECT_TRUE(WritePrivateProfileString("a", "K", nullptr, ".\\twice.ini"));
  EXPECT_EQ(ReadBytes("twice.ini"), "[a]\r\n[A]\r\nj=4\r\n");
  // Deleting from a file that is not there makes none.
  EXPECT_TRUE(WritePrivateProfileString("a", "b", nullptr, ".\\never.ini"));
  EXPECT_FALSE(std::filesystem::exists("never.ini"));
}

// WIN.INI is the Windows directory's, made with it when first written; one program's writing
// is the next one's reading, since nothing is kept between calls.
TEST(Profile, WinIniLivesInTheWindowsDirectory) {
  ScratchDir scratch;
  const std::string config = (scratch.Path() / "config").string();
  const char* kept = std::getenv("XDG_CONFIG_HOME");
  const std::string keptValue = kept ? kept : "";
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  EXPECT_TRUE(WriteProfileString("Desktop", "Pattern", "(None)"));
  EXPECT_EQ(ReadBytes(config + "/win16/WIN.INI"), "[Desktop]\r\nPattern=(None)\r\n");
  char buffer[32];
  EXPECT_EQ(GetProfileString("desktop", "pattern", "", buffer, sizeof buffer), 6);
  EXPECT_STREQ(buffer, "(None)");
  EXPECT_TRUE(WriteProfileString("Desktop", "GridGranularity", "4"));
  EXPECT_EQ(GetProfileInt("DESKTOP", "gridgranularity", 0), 4);
  // The Windows directory's files are found whatever the case of their names.
  EXPECT_EQ(GetPrivateProfileInt("Desktop", "GridGranularity", 0, "win.ini"), 4);
  char dir[260];
  const UINT length = GetWindowsDirectory(dir, sizeof dir);
  std::string expected = "C:" + config + "/win16";
  for (char& c : expected)
    if (c == '/') c = '\\';
  EXPECT_EQ(std::string(dir), expected);
  EXPECT_EQ(length, expected.size());
  EXPECT_EQ(GetWindowsDirectory(dir, 3), expected.size() + 1);  // too small: the size needed
  EXPECT_EQ(GetSystemDirectory(dir, sizeof dir), expected.size() + 7);
  EXPECT_STREQ(dir, (expected + "\\system").c_str());
  if (kept)
    ::setenv("XDG_CONFIG_HOME", keptValue.c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace dos_test
