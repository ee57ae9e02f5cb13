// Start-up and the main window: the class, the show command, the erase in the window colour, and
// the ends of the start-up.
#include <string>

#include "settings/app_globals.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// A cell of the client area, well inside it and below the menu bar.
constexpr int kClientX = 40;
constexpr int kClientY = 12;

uint32_t CellColour(COLORREF colour) {
  return (static_cast<uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

TEST_F(ShellTest, MainWindowShowsTitleAndMenuAndErasesInTheWindowColour) {
  session_.Then([this] {
    EXPECT_TRUE(OnScreen("Skelmint")) << session_.Screen();
    EXPECT_TRUE(OnScreen("File")) << session_.Screen();
    EXPECT_TRUE(OnScreen("Make Program")) << session_.Screen();
    EXPECT_TRUE(OnScreen("Author")) << session_.Screen();
    EXPECT_EQ(session_.CellAt(kClientX, kClientY).bg, CellColour(GetSysColor(COLOR_WINDOW)));
    const int indexes[] = {COLOR_WINDOW};
    const COLORREF colours[] = {RGB(0x12, 0x34, 0x56)};
    SetSysColors(1, indexes, colours);
  });
  // The next erase takes the colour set at that moment.
  session_.Then([this] { EXPECT_EQ(session_.CellAt(kClientX, kClientY).bg, 0x123456u); });
  // The window follows the screen: its client area's last cell is inside the frame's corner.
  session_.Resize(60, 20).Then([this] {
    EXPECT_EQ(session_.CellAt(kClientX, kClientY).bg, 0x123456u);
    EXPECT_EQ(session_.CellAt(session_.Columns() - 4, session_.Rows() - 3).bg, 0x123456u);
  });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
}

TEST_F(ShellTest, MouseInTheClientAreaDoesNothing) {
  std::string before;
  session_.Then([&] { before = session_.Screen(); });
  session_.Click(kClientX, kClientY).Click(kClientX, kClientY, 2).Then([&] {
    EXPECT_EQ(session_.Screen(), before);
    EXPECT_EQ(GetActiveWindow(), mainWindow);
  });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(session_.MessageBoxes().empty());
}

TEST_F(ShellTest, ShowCommandAndCommandLineReachTheWindow) {
  session_.Then([] { EXPECT_TRUE(IsZoomed(mainWindow)); });
  ExitProgram();
  ASSERT_EQ(Run("/unused --options", SW_SHOWMAXIMIZED), 0);
}

TEST_F(ShellTest, MinimizedShowCommand) {
  session_.Then([] { EXPECT_TRUE(IsIconic(mainWindow)); });
  session_.Press(platform::display::Key::kF4, platform::testing::kAlt);
  ASSERT_EQ(Run("", SW_SHOWMINIMIZED), 0);
}

// A second copy started while the first runs registers no class (registering again would fail
// and end it at once): it opens its own window of the class the first one registered.
TEST_F(ShellTest, SecondInstanceOpensItsOwnWindowOfTheFirstOnesClass) {
  HWND first = nullptr;
  HWND second = nullptr;
  int secondStatus = -1;
  session_.Then([&] {
    first = mainWindow;
    HINSTANCE firstInstance = appInstance;
    // The second copy's loop takes the events that follow, up to its own window's closing.
    secondStatus = session_.RunWinMain("", SW_SHOWNORMAL, firstInstance);
    // Each copy has globals of its own on the platform; here they are shared, so put them back.
    mainWindow = first;
    appInstance = firstInstance;
  });
  session_.Then([&] {
    second = GetActiveWindow();
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsWindow(first));
  });
  session_.Press(platform::display::Key::kF4, platform::testing::kAlt);
  session_.Then([&] { EXPECT_TRUE(IsWindow(first)); });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(secondStatus, 0);
  EXPECT_NE(second, nullptr);
  EXPECT_FALSE(IsWindow(second));
}

// A copy told of no earlier one registers the class again, which fails while the first runs: it
// ends at once with status 0 and opens no window.
TEST_F(ShellTest, FailedRegistrationEndsTheStartUpWithZero) {
  HWND first = nullptr;
  int secondStatus = -1;
  session_.Then([&] {
    first = mainWindow;
    HINSTANCE firstInstance = appInstance;
    secondStatus = session_.RunWinMain("", SW_SHOWNORMAL, nullptr);
    mainWindow = first;
    appInstance = firstInstance;
  });
  session_.Then([&] {
    EXPECT_EQ(secondStatus, 0);
    EXPECT_EQ(GetActiveWindow(), first) << "a second window opened";
  });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(secondStatus, 0);
}

// With no class of that name the main window cannot be created, and nothing would ever post the
// quit message: the start-up must end at once with status 0 instead of waiting for input.
TEST_F(ShellTest, MainWindowThatCannotBeCreatedEndsTheStartUpWithZero) {
  EXPECT_EQ(session_.RunWinMain("", SW_SHOWNORMAL, session_.NewInstance()), 0);
  EXPECT_EQ(mainWindow, nullptr);
  EXPECT_TRUE(session_.ScriptDone());
}

}  // namespace
}  // namespace shell_test
