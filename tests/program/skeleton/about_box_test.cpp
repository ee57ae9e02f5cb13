// The skeleton that the shipped template generates, compiled from C against our header and run
// on the headless platform with each typed value's resources: the About box, opened from File,
// shows the description and the author's line exactly as typed; Enter closes it, and Exit ends
// the program with status 0.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/charset.h"
#include "kernel/module.h"
#include "program/generator/supplied_template.h"
#include "program/generator/typed_values.h"
#include "res/resource_format.h"
#include "script_compiler.h"
#include "support/scratch_dir.h"
#include "testing/session.h"

extern "C" {
#include "hello.h"
}

namespace {

using platform::testing::Session;

// What the screen shows of a text: its characters as UTF-8, without the blanks at its end.
std::string Shown(const std::string& text8) {
  std::string text = platform::kernel::charset::ToUtf8(text8);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(GeneratedSkeleton, AboutBoxShowsEveryTypedValueAsTypedAndExitEndsWithZero) {
  const std::string compiledSource = testsupport::ReadBytes(SKELETON_DIR "/hello.c");
  const std::string compiledHeader = testsupport::ReadBytes(SKELETON_DIR "/hello.h");
  ASSERT_FALSE(compiledSource.empty());
  for (const testsupport::TypedValues& values : testsupport::kTypedValues) {
    SCOPED_TRACE(values.what);
    testsupport::ScratchDir scratch;
    ASSERT_EQ(testsupport::GenerateFromSuppliedTemplate("hello", values.description, values.author),
              "");
    // The code this test runs is the code generated for these values.
    ASSERT_EQ(testsupport::ReadBytes("hello.c"), compiledSource);
    ASSERT_EQ(testsupport::ReadBytes("hello.h"), compiledHeader);

    rc::PreprocessOptions options;
    options.command = SKELMINT_CPP;
    options.includeDirs = {SKELMINT_PLATFORM_INCLUDE, scratch.Path().string()};
    std::vector<platform::res::Resource> resources;
    std::string error;
    ASSERT_TRUE(rc::CompileScriptFile(options, "hello.rc", resources, error)) << error;
    const std::vector<uint8_t> image = platform::res::WriteImage(resources);
    ASSERT_TRUE(platform::kernel::UseResourceImage(image.data(), image.size()));

    const std::string authorLine = std::string("Written by ") + values.author;
    int status = -1;
    {
      Session session;
      session.Alt('f').Type("a").Then([&] {
        const std::vector<std::string> description = session.TextHistory(IDC_DESCRIPTION);
        const std::vector<std::string> author = session.TextHistory(IDC_AUTHOR);
        ASSERT_FALSE(description.empty());
        ASSERT_FALSE(author.empty());
        EXPECT_EQ(description.back(), values.description);
        EXPECT_EQ(author.back(), authorLine);
        const std::string screen = session.Screen();
        EXPECT_NE(screen.find("About Hello"), std::string::npos) << screen;
        EXPECT_NE(screen.find(Shown(values.description)), std::string::npos) << screen;
        EXPECT_NE(screen.find(Shown(authorLine)), std::string::npos) << screen;
      });
      session.Enter().Then([&] {
        EXPECT_EQ(session.Screen().find("Written by"), std::string::npos) << "About box still open";
      });
      session.Alt('f').Type("x");
      status = session.RunWinMain();
      EXPECT_TRUE(session.ScriptDone());
    }
    platform::kernel::UseResourceImage(nullptr, 0);
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
