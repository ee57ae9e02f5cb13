/*
 * Drives a small test program with scripted keys, clicks and steps, then checks its main window by
 * the characters and colours on a text screen, by the log the program keeps and by calls such as
 * IsZoomed. A test queues its script on a Session first and then calls RunWinMain, which plays the
 * script and returns the exit status. Steps given to Then run inside that call, so the open window
 * is examined there. The log is global and outlives a run, so it is reset before a test and before
 * a case that needs a clean count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"
#include "test_resource_ids.h"
#include "kernel/module.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::Session;

// A COLORREF holds red in its low byte while a screen cell holds it in the high one, so red and
// blue change places and green stays: RGB(0x12, 0x34, 0x56) is 0x563412 and becomes 0x123456.
constexpr uint32_t Cell(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Every cell of the window's client area has this background.
bool ClientIs(const Session& s, uint32_t color) {
  // GetClientRect puts the client's origin at 0, 0, so right and bottom serve as its width and
  // height; the place on the screen comes from the window rectangle.
  RECT client;
  GetClientRect(programLog.window, &client);
  RECT window;
  GetWindowRect(programLog.window, &window);
  // This holds for a window with a menu bar of one row: with its corner at column 2, row 1, the
  // client area starts at column 3, row 3.
  int left = window.left + 1, top = window.top + 2;  // frame, title and menu bar rows
  for (int y = top; y < top + client.bottom; ++y)
    for (int x = left; x < left + client.right; ++x)
      if (s.CellAt(x, y).bg != color) return false;
  // An empty client area skips both loops, so it is made to fail here instead of passing with no
  // cell looked at.
  return client.right > 0 && client.bottom > 0;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class MainWindowTest : public ::testing::Test {
 protected:
  // programLog is shared by the tests of the process; without the reset one test would count
  // another's messages.
  void SetUp() override { ResetProgramLog(); }
  Session session_;
};

TEST_F(MainWindowTest, TitleAndMenuBarOnTheScreenAndTheClientInTheWindowColour) {
  session_.Then([this] {
    EXPECT_EQ(session_.Region(0, 0, 80, 4),
              "                                                                                \n"
              "  ╔[-]                            Test Window                          [▼][▲]╗  \n"
              "  ║ File  Mark  Add Note                                                     ║  \n"
              "  ║                                                                          ║  ");
    EXPECT_TRUE(ClientIs(session_, Cell(GetSysColor(COLOR_WINDOW))));
    // Column 4 of row 1 is the dash in the system menu box, which shares the caption's background.
    EXPECT_EQ(session_.CellAt(4, 1).bg, Cell(GetSysColor(COLOR_ACTIVECAPTION)));  // active
    const int indexes[] = {COLOR_WINDOW};
    const COLORREF colors[] = {RGB(0x12, 0x34, 0x56)};
    // The new colour is checked in a following step, which gives the program a turn to repaint in
    // between.
    SetSysColors(1, indexes, colors);
  });
  session_.Then([this] { EXPECT_TRUE(ClientIs(session_, 0x123456)); });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain(), 0);
}

TEST_F(MainWindowTest, ASizeChangeRepaintsTheWholeClientArea) {
  // Checks the latest repaint and then empties both logs, so that an old entry can't satisfy the
  // next call. back() needs a vector that is not empty, hence the ASSERTs, which leave this lambda
  // but not the test.
  auto expectWholeRepaint = [](const char* label) {
    RECT client;
    GetClientRect(programLog.window, &client);
    ASSERT_FALSE(programLog.erased.empty()) << label;
    ASSERT_FALSE(programLog.painted.empty()) << label;
    EXPECT_TRUE(SameRect(programLog.painted.back(), client)) << label;
    EXPECT_TRUE(SameRect(programLog.erased.back(), client)) << label;
    programLog.erased.clear();
    programLog.painted.clear();
  };
  // Opening the window has already erased and painted; those entries go, so that the first check
  // sees the maximizing alone.
  session_.Then([] { programLog.erased.clear(), programLog.painted.clear(); });
  // Maximize from the system menu, then a smaller screen, then back to normal.
  session_.Alt(' ').Type("x").Then([&] {
    EXPECT_TRUE(IsZoomed(programLog.window));
    expectWholeRepaint("maximized");
  });
  session_.Resize(60, 20).Then([&] {
    RECT window;
    GetWindowRect(programLog.window, &window);
    EXPECT_EQ(window.right, 60);
    EXPECT_EQ(window.bottom, 20);
    expectWholeRepaint("screen resized");
    EXPECT_TRUE(ClientIs(session_, Cell(GetSysColor(COLOR_WINDOW))));
  });
  session_.Alt(' ').Type("r").Then([&] {
    EXPECT_FALSE(IsZoomed(programLog.window));
    expectWholeRepaint("restored");
  });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain(), 0);
  // The first entry comes from opening the window, the second SIZE_MAXIMIZED from the screen
  // shrinking under a window that stays maximized.
  EXPECT_EQ(programLog.sizeTypes,
            (std::vector<WPARAM>{SIZE_RESTORED, SIZE_MAXIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED}));
}

TEST_F(MainWindowTest, MouseClicksInTheClientAreaDoNothing) {
  std::string before;
  // Taken in a step because the window is on the screen only once the program runs; the string
  // lives outside so that the later step can compare with it.
  session_.Then([&] { before = session_.Screen(); });
  // The third argument picks the button: the click without it logs left button messages, the one
  // with 2 logs right button messages.
  session_.Click(10, 10).Click(40, 15, 2).Then([&] {
    EXPECT_EQ(session_.Screen(), before);
    EXPECT_EQ(programLog.mouseMessages,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));
    EXPECT_TRUE(programLog.commands.empty());
  });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain(), 0);
}

TEST_F(MainWindowTest, ClosingFromTheSystemMenuEndsWithStatusZero) {
  struct Case {
    const char* label;
    std::function<void(Session&)> keys;
  };
  const Case cases[] = {
      {"click on the box, click on Close",
       [](Session& s) {
         // The place of Close is known only after the first click has opened the menu, so the
         // search and the second click wait in a step of their own.
         s.Click(3, 1).Then([&s] {
           int x = 0, y = 0;
           ASSERT_TRUE(s.Find("Close", x, y)) << s.Screen();
           s.Click(x, y);
         });
       }},
      {"Alt+Space, C", [](Session& s) { s.Alt(' ').Type("c"); }},
      {"Alt+F4", [](Session& s) { s.Press(Key::kF4, kAlt); }},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    c.keys(session);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
    // Without this check a program that made no window at all would pass the next one too.
    EXPECT_NE(programLog.window, nullptr) << c.label;
    EXPECT_FALSE(IsWindow(programLog.window)) << c.label;
  }
}

// A disabled window, as the owner of a dialog or message box is, does nothing its system commands
// say, whether they are sent or come of keys posted to it: no menu command, no close, no icon.
TEST_F(MainWindowTest, ADisabledWindowIgnoresItsSystemCommands) {
  // Alt held, and our TranslateMessage's character in the scan code byte.
  constexpr LPARAM kAltM = MAKELONG(1, 0x2000 | 'm'), kAltF4 = MAKELONG(1, 0x2000);
  struct Case {
    const char* label;
    std::function<void(HWND)> send;
  };
  const Case cases[] = {
      {"SC_KEYMENU for Mark", [](HWND w) { SendMessage(w, WM_SYSCOMMAND, SC_KEYMENU, 'm'); }},
      {"Alt+M posted", [](HWND w) { PostMessage(w, WM_SYSKEYDOWN, 'M', kAltM); }},
      {"WM_SYSCHAR m posted", [](HWND w) { PostMessage(w, WM_SYSCHAR, 'm', kAltM); }},
      {"SC_CLOSE", [](HWND w) { SendMessage(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Alt+F4 posted", [](HWND w) { PostMessage(w, WM_SYSKEYDOWN, VK_F4, kAltF4); }},
      {"SC_MINIMIZE", [](HWND w) { SendMessage(w, WM_SYSCOMMAND, SC_MINIMIZE, 0); }},
  };
  for (const Case& c : cases) {
    // A posted message waits for the program's loop, so the results are examined in a separate
    // step. Capturing c by reference works because it refers to an element of cases, which is
    // still in scope when RunWinMain plays the steps.
    session_.Then([&c] {
      EnableWindow(programLog.window, FALSE);
      c.send(programLog.window);
    });
    session_.Then([&c] {
      EXPECT_TRUE(programLog.commands.empty()) << c.label;
      EXPECT_TRUE(IsWindow(programLog.window)) << c.label;
      EXPECT_FALSE(IsIconic(programLog.window)) << c.label;
      EXPECT_FALSE(IsWindowEnabled(programLog.window)) << c.label;
    });
  }
  // Enabled again, the window obeys Alt+M: exactly one IDM_MARK also shows that no earlier case
  // left a command waiting. Alt+F4 needs the enabled window too.
  session_.Then([] { EnableWindow(programLog.window, TRUE); });
  session_.Alt('m').Then([] { EXPECT_EQ(programLog.commands, std::vector<UINT>{IDM_MARK}); });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain(), 0);
}

// A terminal's Ctrl+C ends the program at once with status 0, whatever is open: no command and
// no close reach the window first.
TEST_F(MainWindowTest, CtrlCEndsTheProgramWithStatusZeroFromAnywhere) {
  struct Case {
    const char* label;
    std::function<void(Session&)> before;
  };
  const Case cases[] = {
      {"the main window", [](Session&) {}},
      {"an open menu", [](Session& s) { s.Alt('f'); }},
      {"the system menu", [](Session& s) { s.Alt(' '); }},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    c.before(session);
    // Queued after the keys that open a menu, so it arrives while that menu is up.
    session.Interrupt();
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
    EXPECT_TRUE(session.ScriptDone()) << c.label;
    EXPECT_TRUE(programLog.commands.empty()) << c.label;
    EXPECT_TRUE(IsWindow(programLog.window)) << c.label << ": ended without closing the window";
  }
}

TEST_F(MainWindowTest, MinimizedAndMaximizedShowCommands) {
  // The show command is given to RunWinMain below, so this first step already finds an icon, on
  // the bottom row of the screen, 24.
  session_.Then([this] {
    EXPECT_TRUE(IsIconic(programLog.window));
    EXPECT_EQ(session_.Region(0, 24, 16, 1), " [Test Window]  ");
  });
  // A click on the icon opens its system menu, just above the icon.
  session_.Click(3, 24).Then([this] {
    int x = 0, y = 0;
    ASSERT_TRUE(session_.Find("Restore", x, y)) << session_.Screen();
    EXPECT_EQ(y, 17);  // the box's top border on row 16, its bottom border on row 23
    // x is the first letter of Restore; two columns to its left, past a blank, runs the box's
    // border.
    EXPECT_EQ(session_.Region(x - 2, 23, 1, 1), "└");
    EXPECT_EQ(session_.Region(0, 24, 16, 1), " [Test Window]  ");
  });
  session_.Type("r").Then([this] {
    EXPECT_FALSE(IsIconic(programLog.window));
    EXPECT_TRUE(ClientIs(session_, Cell(GetSysColor(COLOR_WINDOW))));
  });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain("", SW_SHOWMINIMIZED), 0);

  // SetUp ran once for this test, so the second run needs its own reset and Session.
  ResetProgramLog();
  Session maximized;
  maximized.Then([&] {
    EXPECT_TRUE(IsZoomed(programLog.window));
    EXPECT_EQ(maximized.Region(0, 0, 80, 1),
              "╔[-]                              Test Window                           [▼][↑↓]╗");
    EXPECT_EQ(maximized.Region(0, 24, 3, 1), "╚══");
    ShowWindow(programLog.window, SW_MINIMIZE);
  });
  // Restored from its icon, a window that was maximized is maximized again.
  maximized.Then([&] { ShowWindow(programLog.window, SW_RESTORE); }).Then([&] {
    EXPECT_TRUE(IsZoomed(programLog.window));
  });
  maximized.Press(Key::kF4, kAlt);
  EXPECT_EQ(maximized.RunWinMain("", SW_SHOWMAXIMIZED), 0);
}

TEST_F(MainWindowTest, SetMenuResizesTheClientAreaOnlyWhenTheBarComesOrGoes) {
  session_.Then([this] {
    HWND window = programLog.window;
    HMENU menu = GetMenu(window);
    RECT before{}, after{};
    GetClientRect(window, &before);
    // Drops the entry from opening the window, so the counts below are the calls' own: 0 for the
    // same bar, then 1, 2 and 3 as the bar goes, returns and is destroyed.
    programLog.sizeTypes.clear();
    EXPECT_TRUE(SetMenu(window, menu));  // the same bar again: the client area stays
    EXPECT_TRUE(programLog.sizeTypes.empty());
    EXPECT_TRUE(SetMenu(window, nullptr));
    GetClientRect(window, &after);
    EXPECT_EQ(after.bottom, before.bottom + 1);
    EXPECT_EQ(programLog.sizeTypes.size(), 1u);
    // Read in the same step as SetMenu, so the row has to change without a turn of the message
    // loop. Row 2 held the bar and is now the first client row.
    EXPECT_EQ(session_.Region(4, 2, 10, 1), "          ");
    EXPECT_TRUE(SetMenu(window, menu));
    GetClientRect(window, &after);
    EXPECT_TRUE(SameRect(after, before));
    EXPECT_EQ(programLog.sizeTypes.size(), 2u);
    EXPECT_EQ(session_.Region(4, 2, 10, 1), "File  Mark");
    // Destroyed while the window shows it: gone as by SetMenu.
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_EQ(GetMenu(window), nullptr);
    GetClientRect(window, &after);
    EXPECT_EQ(after.bottom, before.bottom + 1);
    EXPECT_EQ(programLog.sizeTypes.size(), 3u);
  });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain(), 0);
}

TEST_F(MainWindowTest, ASecondInstanceRegistersNoClassAndStillOpensItsWindow) {
  session_.Press(Key::kF4, kAlt);
  // The first run has to end before the second script is queued, since session_ and the log serve
  // both runs.
  ASSERT_EQ(session_.RunWinMain(), 0);
  HWND first = programLog.window;
  session_.Then([this] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Test Window", x, y));
    EXPECT_TRUE(IsWindow(programLog.window));
  });
  session_.Press(Key::kF4, kAlt);
  EXPECT_EQ(session_.RunWinMain("", SW_SHOWNORMAL, session_.Instance()), 0);
  // The log was not reset between the runs, so 1 counts both together: given an earlier instance,
  // the program skipped the registration.
  EXPECT_EQ(programLog.classesRegistered, 1);
  EXPECT_NE(programLog.window, first);
}

// A session ends the instances it made: one process runs many sessions (a fuzz target a thousand
// a second), and the kernel kept each of them for good.
TEST(SessionLifetime, EndsTheInstancesItMade) {
  // Declared outside the block so that the handles can still be asked about after the Session's
  // destructor has run.
  HINSTANCE first, second;
  {
    Session session;
    first = session.Instance();
    second = session.NewInstance();
    EXPECT_TRUE(platform::kernel::IsInstance(first));
    EXPECT_TRUE(platform::kernel::IsInstance(second));
  }
  EXPECT_FALSE(platform::kernel::IsInstance(first));
  EXPECT_FALSE(platform::kernel::IsInstance(second));
}

}  // namespace
}  // namespace user_test
