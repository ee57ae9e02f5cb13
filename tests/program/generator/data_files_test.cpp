// The template and icon supplied beside the program are data, but a broken one breaks every
// generated project: they are checked as the program reads them, and the skeleton they make is
// checked with the platform's own tools.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "program/generator/supplied_template.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
const fs::path kDataDir = SKELMINT_DATA_DIR;

class SuppliedTemplate : public testing::Test {
 protected:
  // Writes the five project files from the supplied template into the scratch directory.
  void Generate(const char* name, const char* description, const char* author) {
    ASSERT_EQ(testsupport::GenerateFromSuppliedTemplate(name, description, author), "");
  }

  static int Run(const std::string& command) { return std::system((command + " 2>&1").c_str()); }

  testsupport::ScratchDir scratch_;
};

TEST_F(SuppliedTemplate, HoldsFiveClosedSectionsUsingEveryPlaceholder) {
  Generate("myApp2", "DESCRIPTION-VALUE", "AUTHOR-VALUE");
  std::string all;
  for (int i = 0; i < 5; ++i) {
    std::string content = testsupport::ReadBytes(testsupport::SectionPath(i));
    EXPECT_FALSE(content.empty()) << testsupport::kSectionMarkers[i];
    EXPECT_EQ(content.find('%'), std::string::npos)
        << testsupport::kSectionMarkers[i] << " leaves a '%' unexpanded";
    all += content;
  }
  for (const char* value : {"MyApp2", "DESCRIPTION-VALUE", "myApp2", "AUTHOR-VALUE", "MYAPP2"}) {
    EXPECT_NE(all.find(value), std::string::npos) << value;
  }
}

TEST_F(SuppliedTemplate, GeneratedSourceCompilesAgainstThePlatformHeader) {
  Generate("hello", "Greets the user", "Tools Group");
  // Plain C of the era, strictly: the skeleton must not lean on anything the header lacks.
  const std::string command = std::string(SKELMINT_C_COMPILER) +
                              " -std=c89 -pedantic -Wall -Wextra -Werror -fsyntax-only -I " +
                              SKELMINT_PLATFORM_INCLUDE + " hello.c";
  EXPECT_EQ(Run(command), 0) << command;
}

#ifdef SKELMINT_RC
TEST_F(SuppliedTemplate, GeneratedResourceScriptAndDefinitionCompile) {
  Generate("hello", "Greets the user", "Tools Group");
  const std::string command = std::string(SKELMINT_RC) + " -I " + SKELMINT_PLATFORM_INCLUDE +
                              " --def hello.def -o hello_res.cpp hello.rc";
  EXPECT_EQ(Run(command), 0) << command;
  EXPECT_TRUE(fs::exists("hello_res.cpp"));
}
#endif

TEST(SuppliedTemplateText, LinesStayWellWithinAField) {
  std::istringstream lines(testsupport::ReadBytes(kDataDir / "skelmint.dat"));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    EXPECT_LE(line.size(), 100u) << "line " << number;
  }
}

uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t Le16(const std::string& b, size_t at) {
  return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

TEST(SuppliedIcon, IsAWellFormedIconFile) {
  const std::string ico = testsupport::ReadBytes(kDataDir / "target.ico");
  ASSERT_GE(ico.size(), 22u + 40u);
  EXPECT_EQ(Le16(ico, 0), 0);  // reserved
  EXPECT_EQ(Le16(ico, 2), 1);  // icon
  ASSERT_EQ(Le16(ico, 4), 1);  // one image
  const unsigned width = uint8_t(ico[6]), height = uint8_t(ico[7]);
  EXPECT_EQ(width, 32u);
  EXPECT_EQ(height, 32u);
  EXPECT_EQ(uint8_t(ico[8]), 16);  // colours
  const uint32_t bytes = Le32(ico, 14), offset = Le32(ico, 18);
  EXPECT_EQ(offset + bytes, ico.size());
  ASSERT_LT(offset + 40, ico.size());
  EXPECT_EQ(Le32(ico, offset), 40u);             // header size
  EXPECT_EQ(Le32(ico, offset + 4), width);       // width
  EXPECT_EQ(Le32(ico, offset + 8), 2 * height);  // colour image and mask
  EXPECT_EQ(Le16(ico, offset + 14), 4);          // bits per pixel
  const uint32_t expected = 40 + 16 * 4 + height * width / 2 + height * 4;
  EXPECT_EQ(bytes, expected);
}

}  // namespace
