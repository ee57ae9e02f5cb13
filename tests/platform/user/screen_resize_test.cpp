// The terminal's size is the screen's: when it changes, each top-level window is placed again the
// way its place was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_program.h"
#include "test_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::Session;

std::string WindowRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

INT_PTR CALLBACK IgnoringProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

HWND Plain(HINSTANCE instance, DWORD style, int x, int y, int width, int height, HWND owner) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = "Plain";
  RegisterClass(&wc);  // once a session; refused again after that
  HWND window =
      CreateWindow("Plain", "Plain", style, x, y, width, height, owner, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  return window;
}

// Made on an 80 x 25 screen, then seen on a larger one and on the smallest the terminal gives.
TEST(ScreenResize, EachWindowIsPlacedAgainAsItsPlaceWasChosen) {
  struct Case {
    const char* label;
    // Makes the window to watch, on 80 x 25, in the running test program.
    std::function<HWND(HINSTANCE)> make;
    // On 80 x 25, on 120 x 40, on 72 x 20 and on 80 x 25 again.
    const char *before, *larger, *smallest, *back;
  };
  const DWORD overlapped = WS_OVERLAPPEDWINDOW;
  const Case cases[] = {
      {"the system's place and size (the program's main window)",
       [](HINSTANCE) { return programLog.window; }, "2,1 76x23", "2,1 116x38", "2,1 68x18",
       "2,1 76x23"},
      {"the system's place, the program's size",
       [&](HINSTANCE i) { return Plain(i, overlapped, CW_USEDEFAULT, 0, 30, 10, nullptr); },
       "2,1 30x10", "2,1 30x10", "2,1 30x10", "2,1 30x10"},
      {"the program's place: moved only as far as its caption needs",
       [&](HINSTANCE i) { return Plain(i, overlapped, 50, 15, 25, 8, nullptr); }, "50,15 25x8",
       "50,15 25x8", "47,15 25x8", "47,15 25x8"},
      {"the program's place, below the smallest screen",
       [&](HINSTANCE i) { return Plain(i, overlapped, 10, 22, 20, 5, nullptr); }, "10,22 20x5",
       "10,22 20x5", "10,19 20x5", "10,19 20x5"},
      {"wider than the smallest screen: its left part stays",
       [&](HINSTANCE i) { return Plain(i, overlapped, 4, 2, 76, 6, nullptr); }, "4,2 76x6",
       "4,2 76x6", "0,2 76x6", "0,2 76x6"},
      {"a dialog follows its owner",
       [&](HINSTANCE i) {
         HWND owner = Plain(i, overlapped, 30, 10, 45, 12, nullptr);
         return CreateDialog(i, "ShownBox", owner, IgnoringProc);
       },
       "33,12 32x6", "33,12 32x6", "30,12 32x6", "30,12 32x6"},
      {"moved by the program: the program's place",
       [](HINSTANCE) {
         MoveWindow(programLog.window, 6, 3, 60, 15, TRUE);
         return programLog.window;
       },
       "6,3 60x15", "6,3 60x15", "6,3 60x15", "6,3 60x15"},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    TestTemplates templates;
    Session session;
    HWND watched = nullptr;
    session.Then([&] {
      watched = c.make(session.Instance());
      EXPECT_EQ(WindowRect(watched), c.before) << c.label;
    });
    session.Resize(120, 40).Then([&] { EXPECT_EQ(WindowRect(watched), c.larger) << c.label; });
    session.Resize(72, 20).Then([&] { EXPECT_EQ(WindowRect(watched), c.smallest) << c.label; });
    session.Resize(80, 25).Then([&] {
      EXPECT_EQ(WindowRect(watched), c.back) << c.label;
      // The main window, whichever window is active: the program ends with it.
      PostMessage(programLog.window, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
  }
}

// The session reports the new size at once, whichever side a check asks for first.
TEST(ScreenResize, TheSessionTellsTheNewSizeWhicheverSideIsAskedFirst) {
  TestTemplates templates;
  Session session;
  session.Resize(120, 40).Then([&] {
    EXPECT_EQ(session.Rows(), 40);
    EXPECT_EQ(session.Columns(), 120);
  });
  session.Resize(72, 20).Then([&] {
    EXPECT_EQ(session.Columns(), 72);
    EXPECT_EQ(session.Rows(), 20);
    PostMessage(programLog.window, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(session.RunWinMain(), 0);
}

// A maximized window fills every screen and comes back to the system's place for the screen it
// is restored on; every size change reaches the window as WM_SIZE.
TEST(ScreenResize, MaximizedFillsAndRestoresToTheNewScreensPlace) {
  ResetProgramLog();
  Session session;
  session.Then([] { programLog.sizes.clear(); });
  session.Resize(120, 40).Alt(' ').Type("x").Resize(100, 30).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "0,0 100x30");
    ShowWindow(programLog.window, SW_RESTORE);
    EXPECT_EQ(WindowRect(programLog.window), "2,1 96x28");
    ASSERT_EQ(programLog.sizes.size(), 4u);
    EXPECT_EQ(programLog.sizes[0].x, 114) << "the larger screen's default size, inside the frame";
    EXPECT_EQ(programLog.sizes[0].y, 35);
    EXPECT_EQ(programLog.sizes[2].x, 98) << "maximized on the new screen";
    EXPECT_EQ(programLog.sizes[2].y, 27);
  });
  session.Press(Key::kF4, kAlt);
  EXPECT_EQ(session.RunWinMain(), 0);
}

TEST(ScreenResize, AWindowTheUserMovedKeepsItsPlace) {
  ResetProgramLog();
  Session session;
  session.Drag(20, 1, 24, 3).Resize(120, 40).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "6,3 76x23");
  });
  session.Press(Key::kF4, kAlt);
  EXPECT_EQ(session.RunWinMain(), 0);
}

TEST(ScreenResize, AMessageBoxStaysCentred) {
  Session session;
  session.Resize(120, 40).Then([&] {
    int x = 0, y = 0;
    ASSERT_TRUE(session.Find("Cannot open file", x, y)) << session.Screen();
    EXPECT_EQ(x, 52);  // the box, 24 x 7, at 48,16
    EXPECT_EQ(y, 16);
  });
  session.Enter();
  EXPECT_EQ(MessageBox(nullptr, "skelmint.dat", "Cannot open file", MB_OK), IDOK);
}

}  // namespace
}  // namespace user_test
