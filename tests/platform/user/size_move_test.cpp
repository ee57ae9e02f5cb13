// Moving and sizing windows from the system menu's Move and Size, by the arrow keys and by the
// mouse, with the messages a program hears of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::Session;

constexpr uint32_t Cell(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
         std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

std::string WindowRect(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return Describe(r);
}

std::string Points(const std::vector<POINT>& points) {
  std::string text;
  for (const POINT& p : points) text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return text;
}

class SizeMoveTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramLog(); }
  // After the window exists, forgets what it heard while it was made.
  void Start() {
    session_.Then([] {
      programLog.moves.clear();
      programLog.sizes.clear();
      programLog.minMaxQueries = 0;
    });
  }
  void Run() {
    session_.Press(Key::kF4, kAlt);
    EXPECT_EQ(session_.RunWinMain(), 0);
    EXPECT_TRUE(session_.ScriptDone());
  }
  Session session_;
};

// Each item of the system menu usable or greyed, in the order Restore, Move, Size, Minimize,
// Maximize, Close: "+" usable, "-" greyed.
std::string SystemMenuItems(const Session& s) {
  std::string items;
  for (const char* name : {"Restore", "Move", "Size", "Minimize", "Maximize", "Close"}) {
    int x = 0, y = 0;
    if (!s.Find(name, x, y)) return items + " (no " + name + ")";
    items += s.CellAt(x, y).fg == Cell(GetSysColor(COLOR_GRAYTEXT)) ? '-' : '+';
  }
  return items;
}

TEST_F(SizeMoveTest, TheSystemMenuOffersWhatTheStateAndStylesAllow) {
  session_.Alt(' ').Then([this] { EXPECT_EQ(SystemMenuItems(session_), "-+++++") << "normal"; });
  session_.Escape().Alt(' ').Type("x").Alt(' ').Then([this] {
    EXPECT_EQ(SystemMenuItems(session_), "+--+-+") << "maximized: neither moved nor sized";
  });
  session_.Type("r").Then([this] {
    EXPECT_FALSE(IsZoomed(programLog.window));
    // A fixed frame and no boxes: moved, never sized, minimized or maximized.
    HWND fixed = CreateWindow("TestWindow", "Fixed", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 10, 5,
                              30, 10, nullptr, nullptr, session_.Instance(), nullptr);
    ShowWindow(fixed, SW_SHOWNORMAL);
    session_.Alt(' ').Then([this] { EXPECT_EQ(SystemMenuItems(session_), "-+---+") << "fixed"; });
    session_.Escape().Then([fixed] { ShowWindow(fixed, SW_HIDE); });
  });
  Run();
}

// Alt+Space, M or S, then the arrows: an outline moves a cell a step; Enter places the window
// there, Escape leaves it where it was. Size: the first arrow chooses the border.
TEST_F(SizeMoveTest, MoveAndSizeByKeys) {
  Start();
  session_.Then([] { EXPECT_EQ(WindowRect(programLog.window), "2,1 76x23"); });
  session_.Alt(' ').Type("m");
  for (Key key : {Key::kRight, Key::kRight, Key::kRight, Key::kDown, Key::kDown})
    session_.Press(key);
  session_.Then([this] {
    EXPECT_EQ(WindowRect(programLog.window), "2,1 76x23") << "only the outline moves";
    EXPECT_EQ(session_.Region(5, 3, 2, 1), "┌─") << session_.Screen();
  });
  session_.Enter().Then([this] {
    EXPECT_EQ(WindowRect(programLog.window), "5,3 76x23");
    EXPECT_EQ(Points(programLog.moves), "(6,5)") << "the client area's new origin, once";
    EXPECT_TRUE(programLog.sizes.empty()) << "a move is no size change";
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Test Window", x, y) && y == 3) << session_.Screen();
  });
  session_.Alt(' ').Type("m").Press(Key::kLeft).Press(Key::kUp).Escape().Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "5,3 76x23") << "Escape goes back";
    EXPECT_EQ(programLog.moves.size(), 1u);
  });

  session_.Alt(' ').Type("s").Press(Key::kRight);
  for (int i = 0; i < 10; ++i) session_.Press(Key::kLeft);
  session_.Press(Key::kUp).Enter().Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "5,3 66x23") << "the right border moved; Up did not";
    EXPECT_EQ(Points(programLog.sizes), "(64,20)");
    EXPECT_EQ(programLog.moves.size(), 1u) << "the left edge stayed";
    EXPECT_EQ(programLog.minMaxQueries, 3) << "asked at the start of each move and size";
    programLog.minTrackSize = POINT{40, 10};
  });
  // The left border pushed past the program's smallest size stops there.
  session_.Alt(' ').Type("s").Press(Key::kLeft);
  for (int i = 0; i < 60; ++i) session_.Press(Key::kRight);
  session_.Enter().Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "31,3 40x23");
    EXPECT_EQ(Points(programLog.moves), "(6,5)(32,5)");
  });
  Run();
}

// A press on the caption moves the window with the pointer; on a thick frame's border or corner
// it sizes. The pointer never leaves the screen, so the caption cell it holds stays reachable.
TEST(SizeMoveByMouse, CaptionBordersAndCorners) {
  struct Case {
    const char* label;
    POINT from, to;
    const char* rect;  // the window starts at 2,1 76x23
  };
  const Case cases[] = {
      {"caption", {20, 1}, {30, 5}, "12,5 76x23"},
      {"caption dragged off the screen", {20, 1}, {300, 200}, "61,24 76x23"},
      {"bottom right corner", {77, 23}, {60, 15}, "2,1 59x15"},
      {"left border", {2, 10}, {10, 12}, "10,1 68x23"},
      {"top left corner", {2, 1}, {5, 4}, "5,4 73x20"},
      {"bottom border", {30, 23}, {31, 20}, "2,1 76x20"},
      {"the menu bar is no border", {10, 2}, {10, 2}, "2,1 76x23"},
      {"the client area neither", {30, 10}, {40, 12}, "2,1 76x23"},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    session.Drag(c.from.x, c.from.y, c.to.x, c.to.y).Then([&] {
      EXPECT_EQ(WindowRect(programLog.window), c.rect) << c.label;
      session.Escape();  // closes a menu the press opened
    });
    session.Press(Key::kF4, kAlt);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
  }
}

// While the button is held the outline follows the pointer and the window stays; the window goes
// where the button is let go, once, not through the cells the pointer crossed.
TEST_F(SizeMoveTest, TheOutlineFollowsTheHeldPointer) {
  Start();
  session_.MouseDown(20, 1).MouseMove(25, 3, 0).Then([this] {
    EXPECT_EQ(WindowRect(programLog.window), "2,1 76x23") << "only the outline moves";
    EXPECT_EQ(session_.Region(7, 3, 2, 1), "┌─") << session_.Screen();
  });
  session_.MouseMove(19, 2, 0).Then(
      [this] { EXPECT_EQ(session_.Region(1, 2, 2, 1), "┌─") << session_.Screen(); });
  session_.MouseUp(19, 2).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "1,2 76x23");
    EXPECT_EQ(Points(programLog.moves), "(2,4)");
  });
  // Sized by the bottom right corner of the window where it now is.
  session_.MouseDown(76, 24).MouseMove(60, 15, 0).Then([this] {
    EXPECT_EQ(WindowRect(programLog.window), "1,2 76x23");
    EXPECT_EQ(session_.Region(59, 15, 2, 1), "─┘") << session_.Screen();
  });
  session_.MouseUp(60, 15).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "1,2 60x14");
    EXPECT_EQ(Points(programLog.sizes), "(58,11)");
  });
  Run();
}

TEST_F(SizeMoveTest, ACaptionDraggedOffTheScreenIsDraggedBack) {
  Start();
  // Dragged back by the caption cell left on the screen.
  session_.Drag(20, 1, 300, 200).Drag(79, 24, 20, 1).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "2,1 76x23");
    EXPECT_EQ(Points(programLog.moves), "(62,26)(3,3)");
    programLog.refuseMove = true;
  });
  // A program that handles SC_MOVE itself keeps its window where it is.
  session_.Drag(20, 1, 30, 5).Then([] { EXPECT_EQ(WindowRect(programLog.window), "2,1 76x23"); });
  // A maximized window is neither moved nor sized.
  session_.Alt(' ').Type("x").Drag(20, 0, 30, 5).Drag(79, 24, 60, 15).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "0,0 80x25");
  });
  Run();
}

TEST_F(SizeMoveTest, AMessageBoxMovesByItsCaption) {
  Session session;
  session.Drag(35, 9, 45, 3).Then([&] {
    int x = 0, y = 0;
    ASSERT_TRUE(session.Find("Cannot open file", x, y)) << session.Screen();
    EXPECT_EQ(y, 3);
    EXPECT_TRUE(session.Find("skelmint.dat", x, y) && x == 41 && y == 5) << session.Screen();
  });
  session.Enter();
  EXPECT_EQ(MessageBox(nullptr, "skelmint.dat", "Cannot open file", MB_OK), IDOK);
}

// A move or size cut short by a new screen size ends as by Escape, and the keys that follow go to
// the windows again; Ctrl+C still ends the program.
TEST_F(SizeMoveTest, AResizeEndsAMoveAndCtrlCStillEnds) {
  Start();
  session_.Alt(' ').Type("m").Press(Key::kRight).Resize(100, 30).Then([this] {
    EXPECT_EQ(WindowRect(programLog.window), "2,1 96x28") << "placed for the new screen alone";
    EXPECT_EQ(session_.Columns(), 100);
  });
  session_.Alt(' ').Type("s").Press(Key::kDown).Resize(72, 20).Press(Key::kDown).Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "2,1 68x18");
  });
  Run();

  ResetProgramLog();
  Session interrupted;
  interrupted.Alt(' ').Type("m").Press(Key::kRight).Interrupt();
  EXPECT_EQ(interrupted.RunWinMain(), 0);
}

// A window taller than the screen, its top border taken: the border moves with the keys and never
// jumps to make the window fit (which would take the caption down, even off the screen).
TEST_F(SizeMoveTest, AWindowLargerThanTheScreenIsSizedFromWhereItIs) {
  session_.Then([] { MoveWindow(programLog.window, 2, 1, 76, 23, TRUE); });
  session_.Resize(72, 20).Then([] { EXPECT_EQ(WindowRect(programLog.window), "0,1 76x23"); });
  session_.Alt(' ').Type("s").Press(Key::kUp).Press(Key::kDown).Enter().Then([] {
    EXPECT_EQ(WindowRect(programLog.window), "0,2 76x22");
  });
  Run();
}

// The first messages of a window, in the real API's order: an overlapped window is asked its sizes
// before anything else and hears of its size and place when first shown; a popup without a
// sizing frame is not asked, and hears of them as it is made.
TEST_F(SizeMoveTest, TheFirstSizeAndPlaceComeAsTheRealApiSendsThem) {
  session_.Then([this] {
    EXPECT_EQ(programLog.sequence.rfind("minmax create show size move ", 0), 0u)
        << programLog.sequence;
    programLog.sequence.clear();
    HWND popup = CreateWindow("TestWindow", "Popup", WS_POPUP | WS_CAPTION, 10, 5, 20, 6,
                              programLog.window, nullptr, session_.Instance(), nullptr);
    EXPECT_EQ(programLog.sequence, "create size move ");
    ShowWindow(popup, SW_SHOWNORMAL);
    EXPECT_EQ(programLog.sequence, "create size move show ");
    ShowWindow(popup, SW_HIDE);
  });
  Run();
}

// WM_GETMINMAXINFO is asked as an overlapped window is made, and its largest size is what
// Maximize gives the window.
TEST_F(SizeMoveTest, MaximizeTakesTheProgramsLargestSize) {
  session_.Then([] {
    EXPECT_EQ(programLog.minMaxQueries, 1) << "asked once, as the window was made";
    programLog.maxSize = POINT{40, 12};
  });
  session_.Alt(' ').Type("x").Then([] {
    EXPECT_TRUE(IsZoomed(programLog.window));
    EXPECT_EQ(WindowRect(programLog.window), "0,0 40x12");
    EXPECT_EQ(programLog.minMaxQueries, 2);
  });
  Run();
}

}  // namespace
}  // namespace user_test
