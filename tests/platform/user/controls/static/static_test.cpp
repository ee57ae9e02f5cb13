#include <gtest/gtest.h>

#include <string>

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

// A window of the tests' own, blank, to put controls on.
HWND PlainWindow() {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "PlainPanel";
  RegisterClass(&wc);
  return CreateWindow("PlainPanel", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 8, nullptr, nullptr,
                      nullptr, nullptr);
}

HWND Control(HWND parent, const char* className, DWORD style, const char* text, int x, int y,
             int width, int height) {
  return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                      nullptr, nullptr, nullptr);
}

// The letter after '&' is underlined where it is shown, on whichever line the words put it;
// SS_NOPREFIX shows the text as it stands.
TEST(StaticControlTest, TheMnemonicLetterIsUnderlined) {
  Session session;
  HWND panel = PlainWindow();
  Control(panel, "static", SS_LEFT, "&Name:", 0, 0, 10, 1);
  Control(panel, "static", SS_LEFT, "Left text &wraps", 0, 1, 10, 2);
  Control(panel, "static", SS_CENTER, "Ce&ntred", 12, 0, 10, 1);
  Control(panel, "static", SS_LEFT | SS_NOPREFIX, "R&D&&x", 12, 1, 10, 1);
  UpdateWindow(panel);
  EXPECT_EQ(session.Region(0, 0, 22, 3),
            "Name:        Centred  \nLeft text   R&D&&x    \nwraps                 ");
  std::string underlined;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 22; ++x)
      if (session.CellAt(x, y).attr & platform::display::kUnderline)
        underlined += static_cast<char>(session.CellAt(x, y).ch);
  EXPECT_EQ(underlined, "Nnw");
  DestroyWindow(panel);
}

// A label wider than its text reaches over the group box's right edge, and a check box made after
// the box stands on its bottom edge: the edges stay drawn where they show only blank cells.
TEST(StaticControlTest, ABlankBackgroundLeavesAGroupBoxFrameWhole) {
  Session session;
  HWND panel = PlainWindow();
  Control(panel, "button", BS_GROUPBOX, "Group", 0, 0, 14, 4);
  Control(panel, "static", SS_LEFT, "Label", 2, 1, 18, 1);
  Control(panel, "button", BS_CHECKBOX, "Tick", 2, 3, 10, 1);
  UpdateWindow(panel);
  EXPECT_EQ(session.Region(0, 0, 20, 4),
            "┌ Group ─────┐      \n"
            "│ Label      │      \n"
            "│            │      \n"
            "└─[ ] Tick───┘      ");
  DestroyWindow(panel);
}

}  // namespace
}  // namespace user_test
