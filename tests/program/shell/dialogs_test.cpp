// Cancel in each input dialog and the author's name across commands: what ProjectSettings and
// the disk hold afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "settings/app_globals.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

// What SetUp copies in, in the sorted order Entries returns. A listing equal to this shows that
// the command created nothing beside them.
const std::vector<std::string> kUntouched = {"skelmint.dat", "target.ico"};

// Asks for the focus at the moment of the call, so it belongs inside a Then step, while the dialog
// is up.
std::string FocusedText() {
  char text[FIELD_SIZE];
  GetWindowText(GetFocus(), text, FIELD_SIZE);
  return text;
}

// Keys and Then steps are queued and played during Run(). A check in a lambda sees the state at
// its place in the script, and a check after Run() sees the final state.
TEST_F(ShellTest, CancelInTheProgramDialogWritesNothing) {
  session_.Alt('M').Type("hello").Tab().Type("proj");
  // Escape is not Cancel: the dialog acts only on its own buttons.
  session_.Escape().Then([this] { EXPECT_TRUE(OnScreen("Program name (no path):")); });
  // The focus is on the directory field, one tab past the name, so Cancel is two tabs away instead
  // of three.
  TabToCancel(2).Then([this] {
    EXPECT_FALSE(OnScreen("Program name (no path):"));
    EXPECT_FALSE(OnScreen("Progam description:"));
    EXPECT_TRUE(Checked(IDM_MAKEPROGRAM));
  });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  // SetUp cleared the settings, so empty strings here show that Cancel copied none of the typed
  // text.
  EXPECT_STREQ(projectSettings.programName, "");
  EXPECT_STREQ(projectSettings.directory, "");
  EXPECT_STREQ(projectSettings.capitalizedName, "");
  EXPECT_EQ(Entries("."), kUntouched);
  EXPECT_TRUE(session_.MessageBoxes().empty());
}

// OK in the program dialog has already stored the name, derived "Hello" and "HELLO" from it and
// created proj. Cancel one dialog later takes none of that back; it only drops the text typed in
// the description field.
TEST_F(ShellTest, CancelInTheDescriptionDialogKeepsTheDerivedNamesAndTheNewDirectory) {
  SubmitProgramBox("hello", "proj").Type("never stored");
  session_.Escape().Then([this] { EXPECT_TRUE(OnScreen("Progam description:")); });
  TabToCancel(2);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.programName, "hello");
  EXPECT_STREQ(projectSettings.capitalizedName, "Hello");
  EXPECT_STREQ(projectSettings.upperName, "HELLO");
  EXPECT_STREQ(projectSettings.directory, "proj");
  EXPECT_STREQ(projectSettings.description, "");
  EXPECT_STREQ(projectSettings.sourcePath, "");  // no paths were composed
  EXPECT_TRUE(fs::is_directory("proj") && fs::is_empty("proj"));
  EXPECT_TRUE(session_.TextHistory(IDC_FILENAME).empty());
}

// By the author dialog the description is stored and proj exists, but the files come only after
// it, so Cancel here leaves an empty directory.
TEST_F(ShellTest, CancelInTheAuthorDialogWritesNoFile) {
  SubmitProgramBox("hello", "proj").Type("Greets").Enter().Type("never stored");
  session_.Escape().Then([this] { EXPECT_TRUE(OnScreen("Author's name:")); });
  TabToCancel(2);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.description, "Greets");
  EXPECT_STREQ(projectSettings.authorName, "");
  EXPECT_TRUE(fs::is_directory("proj") && fs::is_empty("proj"));
  EXPECT_TRUE(session_.TextHistory(IDC_FILENAME).empty());
}

TEST_F(ShellTest, RefusedNameThenCancelKeepsTheRefusedText) {
  session_.Alt('M').Type("9lives").Tab().Type("proj").Enter();
  DismissMessage();
  // The refusal puts the focus back on the name, hence three tabs to Cancel.
  TabToCancel(3);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  ASSERT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_STREQ(projectSettings.programName, "9lives");
  EXPECT_STREQ(projectSettings.directory, "");  // never read: the name failed first
  EXPECT_EQ(Entries("."), kUntouched);
}

// "nothere" does not exist, so "nothere/sub" cannot be created. The focus goes to the name
// although the directory is at fault, which is why the script needs a Tab before correcting it.
TEST_F(ShellTest, GoodNameWithBadDirectoryPutsTheFocusBackOnTheName) {
  session_.Alt('M').Type("hello").Tab().Type("nothere/sub").Enter();
  DismissMessage().Then([] {
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_PROGRAMNAME);
    EXPECT_STREQ(projectSettings.programName, "hello");
    EXPECT_STREQ(projectSettings.directory, "nothere/sub");
  });
  // Both fields keep what was typed: correct the directory and go on.
  session_.Tab().Press(platform::display::Key::kEnd);
  // Four backspaces take "/sub" off "nothere/sub" and leave "nothere", whose parent exists. The
  // End key before them matters: tabbing into an edit control selects its text, and the first
  // backspace would then delete all of it.
  for (int i = 0; i < 4; ++i) {
    session_.Press(platform::display::Key::kBackspace);
  }
  session_.Enter().Then([this] { EXPECT_TRUE(OnScreen("Progam description:")); });
  TabToCancel(2);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.directory, "nothere");
  EXPECT_TRUE(fs::is_directory("nothere"));
}

// A control can hold more than a field: what is read is cut to 119 characters and terminated,
// and the neighbouring fields are not touched.
TEST_F(ShellTest, EntryLongerThanItsFieldIsCutTo119Characters) {
  // The lambda below holds this string by reference and runs during Run(), so it must live until
  // the end of the test.
  const std::string longText(150, 'd');
  SubmitProgramBox("hello", "proj").Then([&longText] {
    SetDlgItemText(GetParent(GetFocus()), IDC_DESCRIPTION, longText.c_str());
  });
  session_.Enter();
  TabToCancel(2);  // the author dialog
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(std::string(projectSettings.description), longText.substr(0, FIELD_SIZE - 1));
  EXPECT_STREQ(projectSettings.authorName, "");
}

// Swaps the shipped template for the small fixture one, so that a generated file can be compared
// byte for byte. The base SetUp has to come first: its copy_file throws when skelmint.dat already
// exists.
class AuthorTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteBytes("skelmint.dat", kFixtureTemplate);
  }
};

// A stored author makes Make Program go from the description straight to the build instructions.
TEST_F(AuthorTest, AuthorSetBeforeMakeProgramIsNotAskedFor) {
  session_.Alt('A').Then([this] {
    EXPECT_TRUE(OnScreen("Author's name:"));
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_AUTHORNAME);
  });
  session_.Type("Ann Author").Enter();
  SubmitProgramBox("hello", "proj").Type("Greets").Enter().Then([this] {
    EXPECT_FALSE(OnScreen("Author's name:"));
    EXPECT_TRUE(OnScreen("How to Compile and Link")) << session_.Screen();
  });
  session_.Enter();
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(ReadBytes("proj/hello.h"), "#define HELLO_H\r\n/* by Ann Author */\r\n");
}

// An empty name counts as no name: the first run finishes with it, and the next Make Program asks
// again. The second run goes into the same proj directory, and hello.h then holds the new author.
TEST_F(AuthorTest, EmptyAuthorIsAskedForAgain) {
  SubmitProgramBox("hello", "proj").Type("Greets").Enter();
  session_.Enter();  // OK on the empty author field
  session_.Enter();  // the build instructions
  SubmitProgramBox("hello", "proj").Type("Greets").Enter().Then([this] {
    EXPECT_TRUE(OnScreen("Author's name:")) << session_.Screen();
  });
  // The first Enter accepts the author, the second closes the build instructions.
  session_.Type("Later").Enter().Enter();
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.authorName, "Later");
  EXPECT_EQ(ReadBytes("proj/hello.h"), "#define HELLO_H\r\n/* by Later */\r\n");
}

// The field does not show the stored "Ann" when the dialog opens again, and Cancel drops "Bob"
// without clearing what was stored.
TEST_F(AuthorTest, AuthorDialogStartsEmptyAndCancelKeepsTheName) {
  session_.Alt('A').Type("Ann").Enter();
  session_.Alt('A').Then([] { EXPECT_EQ(FocusedText(), ""); });
  session_.Type("Bob");
  TabToCancel(2);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.authorName, "Ann");
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

constexpr COLORREF kMarkColour = RGB(0xAB, 0xCD, 0xEF);

// Paints a corner of the main window's client area, away from where the dialogs stand, in a
// colour nothing else uses, so a repaint of the main window shows as the colour going away.
void MarkMainWindow() {
  HDC dc = GetDC(mainWindow);
  HBRUSH brush = CreateSolidBrush(kMarkColour);
  const RECT corner = {0, 0, 4, 2};
  FillRect(dc, &corner, brush);
  DeleteObject(brush);
  ReleaseDC(mainWindow, dc);
}

// Counts over the whole screen, so callers need not know where the client area begins; zero means
// the mark was painted over.
int MarkedCells(const platform::testing::Session& session) {
  int count = 0;
  for (int y = 0; y < session.Rows(); ++y) {
    for (int x = 0; x < session.Columns(); ++x) {
      // COLORREF keeps red in its low byte, so kMarkColour is 0x00EFCDAB as a number, while a
      // cell's colour has red on top: 0xABCDEF.
      count += session.CellAt(x, y).bg == 0xABCDEFu ? 1 : 0;
    }
  }
  return count;
}

// The mark is painted while a dialog is up, and the count taken after it ends tells whether the
// main window was repainted. No author is typed in the first case, so the name stays empty and the
// author dialog still appears at the end of the script.
TEST_F(ShellTest, OkInTheTextDialogsRepaintsTheMainWindowAndCancelDoesNot) {
  struct Case {
    const char* label;
    char command;
    bool ok;
  };
  for (const Case c : {Case{"author OK", 'A', true}, Case{"author Cancel", 'A', false}}) {
    // The lambdas take the case by copy because they run in Run(), long after this loop has ended.
    session_.Alt(c.command).Then([this, c] {
      MarkMainWindow();
      // Proves that the mark is visible at all; otherwise a count of zero after OK would mean
      // nothing.
      EXPECT_GT(MarkedCells(session_), 0) << c.label;
    });
    if (c.ok) {
      session_.Enter();
    } else {
      TabToCancel(2);
    }
    // One comparison covers both cases: the mark must be gone after OK and still there after
    // Cancel.
    session_.Then([this, c] { EXPECT_EQ(MarkedCells(session_) == 0, c.ok) << c.label; });
  }
  // The description dialog, reached through the program dialog.
  SubmitProgramBox("hello", "proj").Then([] { MarkMainWindow(); });
  TabToCancel(2).Then([this] { EXPECT_GT(MarkedCells(session_), 0) << "description Cancel"; });
  // The description dialog was cancelled, so the whole command is run again, with a fresh mark, to
  // reach its OK.
  SubmitProgramBox("hello", "proj").Then([] { MarkMainWindow(); });
  session_.Type("Greets").Enter().Then(
      [this] { EXPECT_EQ(MarkedCells(session_), 0) << "description OK"; });
  TabToCancel(2);  // the author dialog
  ExitProgram();
  ASSERT_EQ(Run(), 0);
}

}  // namespace
}  // namespace shell_test
