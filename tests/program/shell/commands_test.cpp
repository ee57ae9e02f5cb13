// The menu commands: the check mark, the About box and the two ways out.
#include "resources/resource_ids.h"
#include "settings/app_globals.h"
#include "shell/command_dispatch.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

constexpr int kCommands[] = {IDM_ABOUT, IDM_AUTHOR, IDM_MAKEPROGRAM, IDM_EXIT};

// Exactly the item of id carries the mark (0: none does).
void ExpectOnlyMarked(int id, const char* when) {
  for (int command : kCommands) {
    EXPECT_EQ(Checked(command), command == id) << when << ": item " << command;
  }
}

// The calls on the session only queue input and checks; they are played when Run is called at the
// end.
TEST_F(ShellTest, CheckMarkFollowsTheLastCommand) {
  session_.Then([] { ExpectOnlyMarked(0, "at start"); });
  session_.Alt('A').Then([] { ExpectOnlyMarked(IDM_AUTHOR, "first command, while it runs"); });
  TabToCancel(2);
  session_.Alt('A');
  TabToCancel(2).Then([] { ExpectOnlyMarked(IDM_AUTHOR, "the same command twice"); });
  session_.Alt('F').Type("b").Then([] { ExpectOnlyMarked(IDM_ABOUT, "a popup item"); });
  // No menu item has the id 999. PostMessage only queues the command, so its effect is checked in
  // a separate step after this one.
  session_.Enter().Then([] { PostMessage(mainWindow, WM_COMMAND, 999, 0); });
  session_.Then([] {
    ExpectOnlyMarked(0, "an unknown id");
    // The unknown id is still remembered as the last command, although no item can show its mark.
    EXPECT_EQ(markedCommand, 999);
  });
  session_.Alt('M').Then([] { ExpectOnlyMarked(IDM_MAKEPROGRAM, "after an unknown id"); });
  TabToCancel(3);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
}

TEST_F(ShellTest, AboutBoxClosesOnAnyCommand) {
  session_.Alt('F').Type("b").Then([this] {
    EXPECT_TRUE(OnScreen("Version 3.0B")) << session_.Screen();
    // With the focus on the button, the Enter in the second round presses Ok, while the first
    // round leaves by Escape.
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_OK);
  });
  session_.Escape().Then([this] { EXPECT_FALSE(OnScreen("Version 3.0B")); });
  session_.Alt('F').Type("b").Enter().Then([this] { EXPECT_FALSE(OnScreen("Version 3.0B")); });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(session_.MessageBoxes().empty());
}

TEST_F(ShellTest, ExitEndsWithStatusZeroAndTheMainWindowStillThere) {
  session_.Then([] { EXPECT_TRUE(IsWindow(mainWindow)); });
  ExitProgram();
  EXPECT_EQ(Run(), 0);
  // dos::exit ended the run from inside the command: nothing destroyed the window first.
  EXPECT_TRUE(IsWindow(mainWindow));
  // The mark is set before a command is carried out, so it is in place even though this command
  // never returns.
  EXPECT_EQ(markedCommand, IDM_EXIT);
  EXPECT_TRUE(session_.ScriptDone());
}

// The other way out: Alt+F4 closes the window, so here it is gone after the run, unlike after the
// Exit command.
TEST_F(ShellTest, ClosingFromTheSystemMenuDestroysTheWindowAndEndsWithZero) {
  session_.Press(platform::display::Key::kF4, platform::testing::kAlt);
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(IsWindow(mainWindow));
}

}  // namespace
}  // namespace shell_test
