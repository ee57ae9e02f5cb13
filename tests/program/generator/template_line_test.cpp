#include "generator/template_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/project_settings.h"

namespace {

void SetField(char (&field)[FIELD_SIZE], const std::string& text) {
  ASSERT_LT(text.size(), static_cast<size_t>(FIELD_SIZE));
  std::strcpy(field, text.c_str());
}

class ExpandTemplateLineTest : public testing::Test {
 protected:
  void SetUp() override {
    SetField(projectSettings.programName, "hello");
    SetField(projectSettings.capitalizedName, "Hello");
    SetField(projectSettings.upperName, "HELLO");
    SetField(projectSettings.description, "Greets the user");
    SetField(projectSettings.authorName, "Tools Group");
  }

  static std::string Expand(std::string line) {
    ExpandTemplateLine(line);
    return line;
  }
};

TEST_F(ExpandTemplateLineTest, ReplacesTheFivePlaceholdersAndNothingElse) {
  struct Case {
    const char* line;
    const char* expanded;
  } cases[] = {
      {"Name %l, class %c, macro %u_H\n", "Name hello, class Hello, macro HELLO_H\n"},
      {"Purpose: %d\n", "Purpose: Greets the user\n"},
      {"Author: %n\n", "Author: Tools Group\n"},
      {"100% sure, %x and %L stay\n", "100% sure, %x and %L stay\n"},
      {"Rate %%l\n", "Rate %%l\n"},
      {"%C%D%N%U %% %\t\n", "%C%D%N%U %% %\t\n"},
      {"\n", "\n"},
      {"no placeholder at all\n", "no placeholder at all\n"},
      {"%l%l%l\n", "hellohellohello\n"},
      {"%include inside a body\n", "%include inside a body\n"},
      // A '%' right before the newline stands for itself.
      {"50%\n", "50%\n"},
      {"%\n", "%\n"},
      // A last line without a newline gets one.
      {"last %l", "last hello\n"},
      {"50%", "50%\n"},
      {"", "\n"},
      // Only the first newline ends the line.
      {"one\ntwo\n", "one\n"},
      // Bytes above 127 are copied as they are.
      {"caf\xe9 %l\n", "caf\xe9 hello\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Expand(c.line), c.expanded) << "line: \"" << c.line << "\"";
  }
}

TEST_F(ExpandTemplateLineTest, EmptyValueAppendsNothing) {
  projectSettings.authorName[0] = '\0';
  EXPECT_EQ(Expand("Author: %n\n"), "Author: \n");
}

TEST_F(ExpandTemplateLineTest, ValueHoldingAPlaceholderIsInsertedLiterally) {
  SetField(projectSettings.description, "uses %d and %l, 100%");
  EXPECT_EQ(Expand("/* %d */\n"), "/* uses %d and %l, 100% */\n");
}

TEST_F(ExpandTemplateLineTest, LongLinesAndValuesAreNeitherCutNorSplit) {
  std::string longValue(119, 'v');
  SetField(projectSettings.description, longValue);
  SetField(projectSettings.authorName, std::string(119, 'a'));
  std::string expected = longValue + " " + std::string(119, 'a') + " " + longValue + "\n";
  EXPECT_EQ(Expand("%d %n %d\n"), expected);

  std::string longLine(5000, 'x');
  EXPECT_EQ(Expand(longLine + "%u\n"), longLine + "HELLO\n");

  // Lines that are nothing but placeholders of whole-field values, short and long: each expands
  // to its full length.
  for (int count : {1, 255, 256, 257, 3000}) {
    std::string line, expected;
    for (int i = 0; i < count; ++i) line += "%d";
    for (int i = 0; i < count; ++i) expected += longValue;
    EXPECT_EQ(Expand(line + "\n"), expected + "\n") << count << " placeholders";
  }
}

}  // namespace
