/*
 * Checks how the program derives the spellings of a project's name and the paths of its output
 * files. Most tests write the typed name or directory into the global projectSettings, call
 * DeriveNameVariants or BuildOutputPaths, which take no arguments, and read the results from the
 * same structure. Those settings outlast a test, so each test sets the inputs it depends on before
 * the call. ComposeProjectPath is tried with a buffer of its own.
 */
#include "settings/project_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/project_paths.h"

namespace {

// Taking the array by reference lets only fields of exactly FIELD_SIZE compile. The strict
// comparison keeps room for the closing null. A text too long fails the test and leaves the field
// as it was, but the assertion returns from this helper only, so the caller goes on.
void SetField(char (&field)[FIELD_SIZE], const std::string& text) {
  ASSERT_LT(text.size(), static_cast<size_t>(FIELD_SIZE));
  std::strcpy(field, text.c_str());
}

TEST(DeriveNameVariants, CapitalisesTheFirstAndUpperCasesEveryLetter) {
  // The longest name a field can hold. These strings must outlive the table, which keeps only
  // pointers to their characters.
  const std::string full(FIELD_SIZE - 1, 'q');
  const std::string fullCapitalized = "Q" + full.substr(1);
  const std::string fullUpper(FIELD_SIZE - 1, 'Q');
  struct Case {
    const char* name;
    const char* capitalized;
    const char* upper;
  } cases[] = {
      {"hello", "Hello", "HELLO"},
      {"myApp2", "MyApp2", "MYAPP2"},
      {"app2", "App2", "APP2"},
      {"HeLLo", "HeLLo", "HELLO"},
      {"Hello", "Hello", "HELLO"},
      {"x", "X", "X"},
      {"", "", ""},
      {"1abc", "1abc", "1ABC"},
      // Characters above 127 are no letters, whatever a locale would say (e-acute, y-diaeresis).
      {"\xe9t\xff", "\xe9t\xff", "\xe9T\xff"},
      {"a_b-c.d z", "A_b-c.d z", "A_B-C.D Z"},
      // A name filling its field keeps its last character in both variants.
      {full.c_str(), fullCapitalized.c_str(), fullUpper.c_str()},
  };
  for (const Case& c : cases) {
    SetField(projectSettings.programName, c.name);
    DeriveNameVariants();
    EXPECT_STREQ(projectSettings.capitalizedName, c.capitalized) << "name: " << c.name;
    EXPECT_STREQ(projectSettings.upperName, c.upper) << "name: " << c.name;
    EXPECT_STREQ(projectSettings.programName, c.name) << "name changed: " << c.name;
  }
}

// Going from a long name to a short one shows that the variants are terminated anew: without that,
// "Ab" would still be followed by the rest of "Longname".
TEST(DeriveNameVariants, ReplacesVariantsOfALongerEarlierName) {
  SetField(projectSettings.programName, "longname");
  DeriveNameVariants();
  SetField(projectSettings.programName, "ab");
  DeriveNameVariants();
  EXPECT_STREQ(projectSettings.capitalizedName, "Ab");
  EXPECT_STREQ(projectSettings.upperName, "AB");
}

// The slash is added whatever the directory ends with, so "/" gives "//a" and an empty directory
// gives "/a".
TEST(BuildOutputPaths, AppendsSlashNameAndExtensionToTheDirectoryAsTyped) {
  struct Case {
    const char* directory;
    const char* name;
    const char* base;
  } cases[] = {
      {"C:\\WORK", "hello", "C:\\WORK/hello"},
      {"c:\\work\\", "HeLLo", "c:\\work\\/HeLLo"},
      {"WORK", "app2", "WORK/app2"},
      {".", "a", "./a"},
      {"/", "a", "//a"},
      {"", "a", "/a"},
  };
  for (const Case& c : cases) {
    SetField(projectSettings.directory, c.directory);
    SetField(projectSettings.programName, c.name);
    BuildOutputPaths();
    std::string base = c.base;
    EXPECT_EQ(projectSettings.sourcePath, base + ".c") << c.directory;
    EXPECT_EQ(projectSettings.headerPath, base + ".h") << c.directory;
    EXPECT_EQ(projectSettings.definitionPath, base + ".def") << c.directory;
    EXPECT_EQ(projectSettings.resourcePath, base + ".rc") << c.directory;
    EXPECT_EQ(projectSettings.makePath, base) << c.directory;
    EXPECT_STREQ(GetDirectory(), c.directory);
    EXPECT_STREQ(GetProgramName(), c.name);
  }
}

TEST(BuildOutputPaths, APathThatWouldNotFitIsLeftEmptyNeverCut) {
  // 106 characters of directory and 8 of name make ".def" end exactly at 119 characters.
  std::string fits(106, 'd');
  SetField(projectSettings.directory, fits);
  SetField(projectSettings.programName, "abcdefgh");
  BuildOutputPaths();
  EXPECT_EQ(std::strlen(projectSettings.definitionPath), 119u);
  EXPECT_TRUE(OutputPathsFit(fits.c_str(), "abcdefgh"));

  // One character more makes the .def path 107 + 1 + 8 + 4 = 120. Its field still held the path of
  // the previous call, so finding it empty proves that it was cleared.
  std::string tooLong(107, 'd');
  SetField(projectSettings.directory, tooLong);
  BuildOutputPaths();
  EXPECT_FALSE(OutputPathsFit(tooLong.c_str(), "abcdefgh"));
  EXPECT_STREQ(projectSettings.definitionPath, "");
  // The shorter extensions still fit: 107 + 1 + 8 + 3 = 119.
  EXPECT_EQ(projectSettings.resourcePath, tooLong + "/abcdefgh.rc");
  EXPECT_EQ(projectSettings.makePath, tooLong + "/abcdefgh");

  // The directory alone takes all 119 characters, so not even the path without an extension fits.
  std::string longest(119, 'd');
  SetField(projectSettings.directory, longest);
  BuildOutputPaths();
  for (const char* path :
       {projectSettings.sourcePath, projectSettings.headerPath, projectSettings.definitionPath,
        projectSettings.resourcePath, projectSettings.makePath}) {
    EXPECT_STREQ(path, "");
  }
}

TEST(ComposeProjectPath, ReportsWhetherThePathFits) {
  char field[FIELD_SIZE];
  EXPECT_TRUE(ComposeProjectPath(field, "c:\\work", "hello", ".ico"));
  EXPECT_STREQ(field, "c:\\work/hello.ico");
  std::string dir(110, 'x');
  // 110 + 1 + 5 + 4 = 120, one too many; the path composed before must be gone from the buffer,
  // too.
  EXPECT_FALSE(ComposeProjectPath(field, dir.c_str(), "hello", ".ico"));
  EXPECT_STREQ(field, "");
}

}  // namespace
