// The headless session's own check of its script: a test that leaves keys or checks unused (a
// dialog that ended early, keys sent nowhere) fails, naming them.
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

}  // namespace
}  // namespace user_test
