// A dialog the window system cannot create (-1) ends Make Program as Cancel does: the steps after
// it would otherwise work on whatever the settings still hold.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "kernel/module.h"
#include "res/resource_format.h"
#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
namespace res = platform::res;

// One input dialog to take away, with the keys that answer the dialogs shown before it.
struct MissingDialog {
  const char* templateName;  // as the resource script names it
  void (*answerDialogsBeforeIt)(platform::testing::Session&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MissingDialog.
void PrintTo(const MissingDialog& dialog, std::ostream* out) {
  *out << dialog.templateName;
}

class MissingDialogTest : public ShellTest, public ::testing::WithParamInterface<MissingDialog> {
 protected:
  // The program's own resources, with the one template renamed so it cannot be found.
  void SetUp() override {
    // The base prepares the directory and clears the settings; what follows replaces the resources
    // before Run() starts the program.
    ShellTest::SetUp();
    std::vector<res::Resource> resources;
    std::string error;
    ASSERT_TRUE(
        res::ReadImage(platform_module_resources, platform_module_resources_size, resources, error))
        << error;
    // Guards against a templateName that matches no entry: the resources would stay whole and the
    // test would not exercise a missing dialog.
    bool renamed = false;
    for (res::Resource& r : resources) {
      // Only name tables are rewritten; the other resources go back into the image as they were
      // read.
      if (r.type != RT_NAMETABLE_ID) continue;
      std::vector<res::NameEntry> names;
      ASSERT_TRUE(res::ReadNameTable(r.data.data(), r.data.size(), names));
      for (res::NameEntry& n : names) {
        if (n.name == GetParam().templateName) {
          n.name = "NOSUCHBOX";
          renamed = true;
        }
      }
      r.data = res::WriteNameTable(names);
    }
    ASSERT_TRUE(renamed) << GetParam().templateName;
    image_ = res::WriteImage(resources);
    ASSERT_TRUE(platform::kernel::UseResourceImage(image_.data(), image_.size()));
  }

  // A member and not a local of SetUp, because UseResourceImage is given a pointer to these bytes
  // and the program runs after SetUp has returned.
  std::vector<uint8_t> image_;
};

// With DESCRIBEBOX missing, for example, OK in the program dialog must lead back to the main
// window, with neither the author dialog nor the build instructions showing.
TEST_P(MissingDialogTest, EndsTheCommandLikeCancel) {
  session_.Alt('M');
  GetParam().answerDialogsBeforeIt(session_);
  session_.Then([this] {
    EXPECT_FALSE(OnScreen("Progam description:")) << session_.Screen();
    EXPECT_FALSE(OnScreen("Author's name:")) << session_.Screen();
    EXPECT_FALSE(OnScreen("How to Compile and Link")) << session_.Screen();
  });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(session_.ScriptDone());
  EXPECT_TRUE(session_.TextHistory(IDC_FILENAME).empty());
  EXPECT_TRUE(session_.MessageBoxes().empty());
  EXPECT_STREQ(projectSettings.sourcePath, "");
  // With PROGRAMBOX missing no directory is ever entered, so proj need not exist. In the other
  // cases it was made by the program dialog's OK and must stay empty.
  if (fs::exists("proj")) {
    EXPECT_TRUE(fs::is_empty("proj"));
  }
}

// The template name doubles as the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachInputDialog, MissingDialogTest,
    ::testing::Values(MissingDialog{"PROGRAMBOX", [](platform::testing::Session&) {}},
                      MissingDialog{"DESCRIBEBOX",
                                    [](platform::testing::Session& s) {
                                      // The last Enter is OK in the program dialog, which makes
                                      // the program try the missing one.
                                      s.Type("hello").Tab().Type("proj").Enter();
                                    }},
                      MissingDialog{
                          "AUTHORBOX",
                          [](platform::testing::Session& s) {
                            s.Type("hello").Tab().Type("proj").Enter().Type("Greets").Enter();
                          }}),
    [](const auto& info) { return std::string(info.param.templateName); });

}  // namespace
}  // namespace shell_test
