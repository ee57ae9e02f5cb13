// Directory searches in 8.3 fashion and the calls over directories: the patterns by a table, the
// attributes that let directories and hidden entries in, the error codes, and what getcwd, chdir,
// rmdir, unlink and rename refuse.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "dos/find_files.h"
#include "support/scratch_dir.h"
#include <dos.h>

namespace dos_test {
namespace {

using testsupport::ScratchDir;

TEST(FindFiles, PatternsMatchIn83FashionWithoutCase) {
  struct Case {
    const char *name, *pattern;
    bool matches;
  };
  const Case cases[] = {
      {"notes.txt", "*.*", true},     {"notes", "*.*", true},
      {"notes", "*", true},           {"notes.txt", "*", false},
      {"NOTES.TXT", "*.txt", true},   {"notes.txt", "N*.T?T", true},
      {"notes.tx", "*.tx?", true},    {"notes.text", "*.txt", false},
      {"a.c", "?.c", true},           {"ab.c", "?.c", false},
      {"a.c", "??.c", true},          {"readme", "readme.", true},
      {"report1.doc", "rep*", false}, {"report1.doc", "rep*.*", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::dos_find::MatchesPattern(c.name, c.pattern), c.matches)
        << c.name << " against " << c.pattern;
}

TEST(FindFiles, FirstAndNextWithTheirAttributesAndErrors) {
  ScratchDir scratch;
  scratch.Put("b.txt", "12345");
  scratch.Put("a.txt", "");
  scratch.Put(".hidden", "");
  // No 8.3 name: not found.
  for (const char* name : {"averylongname.txt", "two.dots.txt", "a space.txt", "a.text"}) {
    scratch.Put(name, "");
  }
  std::filesystem::create_directory("sub");
  std::set<std::string> names;
  find_t f{};
  for (unsigned r = _dos_findfirst("*.*", _A_NORMAL, &f); r == 0; r = _dos_findnext(&f))
    names.insert(f.name);
  EXPECT_EQ(names, (std::set<std::string>{"a.txt", "b.txt"}));
  ASSERT_EQ(_dos_findfirst(".\\B.TXT", _A_NORMAL, &f), 0u);
  EXPECT_STREQ(f.name, "b.txt");
  EXPECT_EQ(f.size, 5);
  EXPECT_EQ(f.attrib, _A_NORMAL);
  EXPECT_GE(f.wr_date >> 9, 40);  // years since 1980
  EXPECT_EQ(_dos_findnext(&f), 18u);

  // The time stamp in the era's packed fields, in local time, to the even second.
  std::tm when{};
  when.tm_year = 2001 - 1900, when.tm_mon = 1, when.tm_mday = 3;
  when.tm_hour = 14, when.tm_min = 25, when.tm_sec = 37, when.tm_isdst = -1;
  const utimbuf stamp{std::mktime(&when), std::mktime(&when)};
  ASSERT_EQ(::utime("b.txt", &stamp), 0);
  ASSERT_EQ(_dos_findfirst("b.txt", _A_NORMAL, &f), 0u);
  EXPECT_EQ(f.wr_time, (14 << 11) | (25 << 5) | 18);
  EXPECT_EQ(f.wr_date, (21 << 9) | (2 << 5) | 3);

  names.clear();
  for (unsigned r = _dos_findfirst("*.*", _A_SUBDIR | _A_HIDDEN, &f); r == 0;
       r = _dos_findnext(&f)) {
    names.insert(f.name);
    if (std::string(f.name) == "sub") {
      EXPECT_EQ(f.attrib & _A_SUBDIR, _A_SUBDIR);
      EXPECT_EQ(f.size, 0);
    }
    if (std::string(f.name) == ".hidden") {
      EXPECT_EQ(f.attrib & _A_HIDDEN, _A_HIDDEN);
    }
  }
  EXPECT_EQ(names, (std::set<std::string>{".", "..", ".hidden", "a.txt", "b.txt", "sub"}));

  scratch.Put("longest8.txt", "");  // the longest 8.3 name fills the field but its NUL
  ASSERT_EQ(_dos_findfirst("long*.*", _A_NORMAL, &f), 0u);
  EXPECT_STREQ(f.name, "longest8.txt");

  EXPECT_EQ(_dos_findfirst("*.doc", _A_NORMAL, &f), 18u);
  EXPECT_EQ(_dos_findfirst("nowhere\\*.*", _A_NORMAL, &f), 3u);
  EXPECT_EQ(_dos_findfirst("Q:\\*.*", _A_NORMAL, &f), 3u);
  EXPECT_EQ(_dos_findnext(&f), 18u);  // a search that never began
  EXPECT_EQ(_dos_findfirst("*.*", _A_NORMAL, nullptr), 18u);
}

TEST(Directories, TheCurrentOneAndWhatRemovingAndRenamingRefuse) {
  ScratchDir scratch;
  char here[512];
  ASSERT_NE(dos::getcwd(here, sizeof here), nullptr);
  std::string expected = "C:" + scratch.Path().string();
  for (char& c : expected)
    if (c == '/') c = '\\';
  EXPECT_EQ(std::string(here), expected);
  EXPECT_EQ(dos::getcwd(here, 3), nullptr);  // too small
  EXPECT_EQ(dos::mkdir("sub"), 0);
  EXPECT_EQ(dos::chdir("C:sub"), 0);
  ASSERT_NE(dos::getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(std::string(here), expected + "\\sub");
  EXPECT_EQ(dos::chdir(".."), 0);
  EXPECT_EQ(dos::chdir("nowhere"), -1);

  scratch.Put("x.txt", "");
  scratch.Put("y.txt", "");
  EXPECT_EQ(dos::unlink("sub"), -1);  // a directory is no file
  EXPECT_EQ(dos::rename("y.txt", "x.txt"), -1) << "nothing is replaced";
  // A wildcard, an empty name or a drive that is not there names no file on either side.
  const std::pair<const char*, const char*> unnamed[] = {
      {"x*.txt", "w.txt"}, {"x.txt", "w?.txt"},    {"", "w.txt"},
      {"x.txt", ""},       {"Q:\\x.txt", "w.txt"},
  };
  for (const auto& [from, to] : unnamed)
    EXPECT_EQ(dos::rename(from, to), -1) << from << " -> " << to;
  EXPECT_FALSE(std::filesystem::exists("w.txt"));
  EXPECT_EQ(dos::rename("y.txt", "sub\\z.txt"), 0);
  EXPECT_TRUE(std::filesystem::exists("sub/z.txt"));
  EXPECT_EQ(dos::rmdir("sub"), -1) << "not empty";
  EXPECT_EQ(dos::unlink("sub/z.txt"), 0);
  EXPECT_EQ(dos::rmdir("sub"), 0);
  EXPECT_EQ(dos::unlink("*.txt"), -1);
  EXPECT_EQ(dos::unlink("nothere.txt"), -1);
}

}  // namespace
}  // namespace dos_test
