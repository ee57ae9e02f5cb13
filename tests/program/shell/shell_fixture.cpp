/*
 * Prepares the files and cleared globals a test starts from, and scripts the keys that drive the
 * program's dialogs. The key helpers only add to the session's script and return the session, so
 * calls can be chained. The screen and menu queries look at the present state instead, so they
 * belong in Then steps.
 */
#include "shell_fixture.h"

#include <algorithm>

#include "settings/project_settings.h"
#include "settings/app_globals.h"
#include "shell/command_dispatch.h"

namespace shell_test {

namespace fs = std::filesystem;

void ShellTest::SetUp() {
  const fs::path data = fs::path(SKELMINT_SOURCE_DIR) / "data";
  fs::copy_file(data / "skelmint.dat", "skelmint.dat");
  fs::copy_file(data / "target.ico", "target.ico");

  // One test process runs the program many times; each run starts as a fresh process would.
  projectSettings = {};
  markedCommand = 0;
  mainWindow = nullptr;
  appInstance = nullptr;
}

std::vector<std::string> ShellTest::Entries(const fs::path& path) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives no fixed order; sorting lets tests compare whole listings.
  std::sort(names.begin(), names.end());
  return names;
}

bool ShellTest::OnScreen(std::string_view text) const {
  int x = 0, y = 0;
  return session_.Find(text, x, y);
}

bool Checked(int id) {
  return (GetMenuState(GetMenu(mainWindow), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

platform::testing::Session& ShellTest::SubmitProgramBox(std::string_view name,
                                                        std::string_view directory) {
  session_.Alt('M').Type(name).Tab().Type(directory).Enter();
  return session_;
}

// The count starts from the control that has the focus, so it differs between dialogs.
platform::testing::Session& ShellTest::TabToCancel(int tabs) {
  for (int i = 0; i < tabs; ++i) {
    session_.Tab();
  }
  session_.Enter();
  return session_;
}

platform::testing::Session& ShellTest::DismissMessage() {
  session_.Enter();
  return session_;
}

platform::testing::Session& ShellTest::ExitProgram() {
  session_.Alt('F').Type("e");  // "&Exit"
  return session_;
}

}  // namespace shell_test
