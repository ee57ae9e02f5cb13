#include <gtest/gtest.h>

#include "control_templates.h"
#include "gdi/gdi_internal.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

INT_PTR CALLBACK StaticBoxProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

TEST(StaticControlTest, EachStyleIsDrawnInCells) {
  Session session;
  ControlTemplates templates;
  HWND box = CreateDialog(session.Instance(), "StaticBox", nullptr, StaticBoxProc);
  ASSERT_NE(box, nullptr);
  ShowWindow(box, SW_SHOWNORMAL);
  UpdateWindow(box);
  EXPECT_EQ(session.Region(0, 0, 28, 15),
            "╔══════════════════════════╗\n"
            "║                          ║\n"
            "║  Left text     Centred   ║\n"
            "║  wraps here              ║\n"
            "║       Right  Simple tex  ║\n"
            "║  No wrap at  ┌───┐       ║\n"
            "║              │ i │       ║\n"
            "║  ███ ▒▒▒     └───┘       ║\n"
            "║  ███ ▒▒▒                 ║\n"
            "║                          ║\n"
            "║  ┌──┐ ┌──┐ ┌──┐          ║\n"
            "║  │  │ │  │ │  │          ║\n"
            "║  └──┘ └──┘ └──┘          ║\n"
            "║                          ║\n"
            "╚══════════════════════════╝");
  // Black, grey and white are the window frame's, the screen background's and the window's
  // colours; the white rectangle is blank in the window's colour.
  using platform::gdi::SysCellColor;
  EXPECT_EQ(session.CellAt(3, 7).fg, SysCellColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(session.CellAt(7, 7).fg, SysCellColor(COLOR_BACKGROUND));
  EXPECT_EQ(session.CellAt(11, 7).bg, SysCellColor(COLOR_WINDOW));
  EXPECT_EQ(session.CellAt(3, 11).fg, SysCellColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(session.CellAt(8, 11).fg, SysCellColor(COLOR_BACKGROUND));
  EXPECT_EQ(session.CellAt(13, 11).fg, SysCellColor(COLOR_WINDOW));
  DestroyWindow(box);
}

}  // namespace
}  // namespace user_test
