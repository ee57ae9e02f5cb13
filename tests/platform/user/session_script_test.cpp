// The headless session's own check of its script: a test that leaves keys or checks unused (a
// dialog that ended early, keys sent nowhere) fails, naming them; and what it reads of the screen
// past its edges.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "test_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

INT_PTR CALLBACK EndsOnEnterProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && LOWORD(wParam) == kOkId) EndDialog(dialog, 1);
  return message == WM_INITDIALOG || message == WM_COMMAND;
}

void RunBoxEndedBeforeItsScript() {
  Session session;
  TestTemplates templates;
  session.Enter().Type("x").Then([] {}).Press(Key::kF2, platform::testing::kShift);
  DialogBox(session.Instance(), "TestBox", nullptr, EndsOnEnterProc);
}

TEST(SessionScript, StepsLeftWhenTheSessionEndsFailTheTestNamingThem) {
  EXPECT_NONFATAL_FAILURE(RunBoxEndedBeforeItsScript(),
                          "the session ended with its script unused from: 'x', a check, Shift+F2");
}

// Past the screen's edges there is nothing: no row, blanks in a region, a default cell.
TEST(SessionScript, WhatLiesPastTheScreenIsNothing) {
  Session session(20, 5);
  HWND w = CreateWindow("STATIC", "edge", WS_POPUP | WS_VISIBLE, 0, 0, 4, 1, nullptr, nullptr,
                        nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  UpdateWindow(w);
  EXPECT_EQ(session.Row(0).substr(0, 4), "edge");
  for (int y : {-1, 5, 100}) EXPECT_EQ(session.Row(y), "") << y;
  EXPECT_EQ(session.Region(-2, -1, 5, 2), "     \n  edg");
  EXPECT_EQ(session.CellAt(20, 0).ch, platform::display::Cell{}.ch);
  int x = 0, y = 0;
  EXPECT_TRUE(session.Find("dge", x, y));
  EXPECT_EQ(x, 1);
  EXPECT_FALSE(session.Find("", x, y));
  DestroyWindow(w);
}

}  // namespace
}  // namespace user_test
