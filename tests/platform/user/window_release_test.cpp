// Destroyed windows are released once nothing can hold them, so a long session does not grow;
// their handles stay dead, and are not given to new windows soon after.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "test_program.h"
#include "testing/session.h"
#include "user/state.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::Session;
using platform::user::WindowSystem;

// A top-level window with a control, destroyed at once: what each dialog of a run leaves.
std::vector<HWND> MakeAndDestroy(int count) {
  std::vector<HWND> handles;
  for (int i = 0; i < count; ++i) {
    HWND box = CreateWindow("static", "box", WS_POPUP | WS_VISIBLE, 2, 2, 20, 5, nullptr, nullptr,
                            nullptr, nullptr);
    HWND control = CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE, 1, 1, 6, 1, box, nullptr,
                                nullptr, nullptr);
    EXPECT_TRUE(box && control);
    DestroyWindow(box);
    handles.push_back(box);
    handles.push_back(control);
  }
  return handles;
}

TEST(WindowRelease, DestroyedWindowsAreFreedAndTheirHandlesStayDead) {
  ResetProgramLog();
  Session session;
  std::size_t liveBefore = 0;
  std::vector<HWND> gone;
  session.Then([&] {
    liveBefore = WindowSystem().windows.size();
    gone = MakeAndDestroy(500);
  });
  session.Then([&] {
    EXPECT_TRUE(WindowSystem().graveyard.empty());
    EXPECT_EQ(WindowSystem().windows.size(), liveBefore);
    for (HWND h : gone) EXPECT_FALSE(IsWindow(h));
    // A new window does not take the handle of one just destroyed.
    std::vector<HWND> fresh = MakeAndDestroy(10);
    for (HWND h : fresh) EXPECT_EQ(std::count(gone.begin(), gone.end(), h), 0);
  });
  session.Press(Key::kF4, kAlt);
  EXPECT_EQ(session.RunWinMain(), 0);
}

// A modal loop reads its dialog's result after the dialog is gone, and a procedure returns into
// code that holds its destroyed window: neither record may be freed under them. The sanitizer
// build is what sees a use after free here.
TEST(WindowRelease, ARecordIsKeptWhileALoopOrProcedureMayHoldIt) {
  ResetProgramLog();
  Session session;
  session.Then([&] {
    HWND box = CreateWindow("static", "box", WS_POPUP | WS_VISIBLE, 2, 2, 20, 5, nullptr, nullptr,
                            nullptr, nullptr);
    // The message box's own loop runs while the window is destroyed under it.
    session.Then([box] { DestroyWindow(box); }).Enter();
    MessageBox(box, "text", "caption", MB_OK);
    EXPECT_FALSE(IsWindow(box));
  });
  session.Press(Key::kF4, kAlt);
  EXPECT_EQ(session.RunWinMain(), 0);
  EXPECT_TRUE(session.ScriptDone());
}

}  // namespace
}  // namespace user_test
