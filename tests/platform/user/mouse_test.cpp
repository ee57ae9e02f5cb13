// The mouse over a client area: motion, the three buttons with their MK_ flags, double clicks
// for classes that ask for them, the capture; and the keys' system messages and states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::kAlt;
using platform::testing::kShift;
using platform::testing::Session;

// Filled by MouseProc, a free function that cannot reach the fixture, hence at namespace scope;
// SetUp empties it for each MouseTest.
std::vector<std::string> events;

// An empty name means the message is not recorded and goes on to DefWindowProc.
std::string Name(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
      return "move";
    case WM_LBUTTONDOWN:
      return "ldown";
    case WM_LBUTTONUP:
      return "lup";
    case WM_LBUTTONDBLCLK:
      return "ldbl";
    case WM_RBUTTONDOWN:
      return "rdown";
    case WM_RBUTTONUP:
      return "rup";
    case WM_MBUTTONDOWN:
      return "mdown";
    case WM_MBUTTONUP:
      return "mup";
    case WM_SYSKEYDOWN:
      return "syskey";
    case WM_SYSCHAR:
      return "syschar";
    case WM_CAPTURECHANGED:
      return "capturechanged";
    default:
      return "";
  }
}

// Records a message as name, wParam and client point, so a drag to 5,2 with the left button held
// reads "move 1 5,2". Recorded messages return 0 and do not reach DefWindowProc.
LRESULT CALLBACK MouseProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::string name = Name(message);
  if (message == WM_SYSKEYDOWN || message == WM_SYSCHAR) {
    events.push_back(name + " " + std::to_string(wParam));
    return 0;
  }
  if (!name.empty()) {
    name += " " + std::to_string(wParam);
    // The lParam of WM_CAPTURECHANGED is a window handle, not a point. The casts to SHORT keep
    // points left of or above the window negative.
    if (message != WM_CAPTURECHANGED)
      name += " " + std::to_string(static_cast<SHORT>(LOWORD(lParam))) + "," +
              std::to_string(static_cast<SHORT>(HIWORD(lParam)));
    // GetKeyState is negative while the key is down, so "held" shows that the state is already
    // updated when the press arrives.
    if (message == WM_LBUTTONDOWN && GetKeyState(VK_LBUTTON) < 0) name += " held";
    events.push_back(name);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class MouseTest : public ::testing::Test {
 protected:
  // The class name must be new for each test, as registering a name twice fails. The window covers
  // columns 10 to 29 and rows 5 to 10, and takes the focus so that keys reach it.
  HWND Make(const char* className, UINT style) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = MouseProc;
    wc.lpszClassName = className;
    EXPECT_NE(RegisterClass(&wc), 0);
    // A popup without a frame at 10, 5: client point 0,0 is screen cell 10,5.
    HWND w = CreateWindow(className, "", WS_POPUP | WS_VISIBLE, 10, 5, 20, 6, nullptr, nullptr,
                          nullptr, nullptr);
    SetFocus(w);
    return w;
  }
  void Run() {
    // The quit is a step behind the queued input, so GetMessage returns 0 once that input has been
    // handled. A test may queue more and call Run again.
    session_.Then([] { PostQuitMessage(0); });
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
      // Turns the Alt key press into the WM_SYSCHAR that the last test expects.
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  void SetUp() override { events.clear(); }

  Session session_;
};

// The era's way to read a mouse message's point: each word signed, as a captured pointer left of
// or above the window gives.
TEST(MakePoint, TheTwoWordsOfLParamEachSigned) {
  struct Case {
    LONG packed;
    int x, y;
  } cases[] = {{MAKELONG(3, 7), 3, 7},
               {MAKELONG(-2, 5), -2, 5},
               {MAKELONG(4, -1), 4, -1},
               {MAKELONG(0x7FFF, 0x8000), 32767, -32768}};
  for (const Case& c : cases) {
    const POINT p = MAKEPOINT(c.packed);
    EXPECT_EQ(p.x, c.x) << c.packed;
    EXPECT_EQ(p.y, c.y) << c.packed;
  }
}

TEST_F(MouseTest, MotionButtonsAndDoubleClicks) {
  Make("Clicks", CS_DBLCLKS);
  session_.MouseMove(13, 7)
      .MouseDown(13, 7)
      .MouseMove(15, 7, 0)
      .MouseUp(15, 7)
      .Click(15, 7)
      .Click(15, 7)  // the second press on that cell: a double click
      .Click(15, 7)  // and a third is a press again
      .Wait(600)
      .MouseDown(16, 7, 2, kShift)
      .MouseUp(16, 7, 2)
      .MouseDown(10, 5, 1)
      .MouseUp(10, 5, 1)
      .MouseMove(40, 20);  // outside the window: nobody is told
  Run();
  // Client points are screen cells less 10, 5, so 13, 7 gives 3,2. wParam holds the MK_ flags: 6
  // is MK_RBUTTON 2 plus MK_SHIFT 4, 16 is MK_MBUTTON, and a release no longer counts its own
  // button.
  EXPECT_EQ(events,
            (std::vector<std::string>{"move 0 3,2", "ldown 1 3,2 held", "move 1 5,2", "lup 0 5,2",
                                      "ldown 1 5,2 held", "lup 0 5,2", "ldbl 1 5,2", "lup 0 5,2",
                                      "ldown 1 5,2 held", "lup 0 5,2", "rdown 6 6,2", "rup 0 6,2",
                                      "mdown 16 0,0", "mup 0 0,0"}));
  POINT at{};
  EXPECT_TRUE(GetCursorPos(&at));
  EXPECT_EQ(at.x, 40);
  EXPECT_EQ(at.y, 20);
}

TEST_F(MouseTest, AClassWithoutDoubleClicksGetsTwoPresses) {
  Make("Plain", 0);
  session_.Click(12, 6).Click(12, 6);
  Run();
  EXPECT_EQ(events, (std::vector<std::string>{"ldown 1 2,1 held", "lup 0 2,1", "ldown 1 2,1 held",
                                              "lup 0 2,1"}));
}

TEST_F(MouseTest, TheCaptureTakesEveryMouseMessageWhereverThePointerIs) {
  HWND w = Make("Captor", 0);
  EXPECT_EQ(SetCapture(w), nullptr);
  EXPECT_EQ(GetCapture(), w);
  // Cell 2, 1 lies outside the window, at client -8,-4, yet is reported under the capture. The
  // same move after ReleaseCapture leaves no event.
  session_.MouseMove(2, 1).MouseDown(2, 1).MouseUp(35, 20).Then([] { ReleaseCapture(); });
  session_.MouseMove(2, 1);
  Run();
  EXPECT_EQ(events, (std::vector<std::string>{"move 0 -8,-4", "ldown 1 -8,-4 held", "lup 0 25,15",
                                              "capturechanged 0"}));
  EXPECT_EQ(GetCapture(), nullptr);
  // A disabled window that holds the capture gets nothing, and nobody else does either.
  SetCapture(w);
  EnableWindow(w, FALSE);
  events.clear();
  session_.Click(12, 6);
  Run();
  EXPECT_TRUE(events.empty());
  ReleaseCapture();
  // Null comes back because nobody held the capture, and the check after DestroyWindow shows that
  // nothing holds it then either.
  EXPECT_EQ(SetCapture(reinterpret_cast<HWND>(0x7777)), nullptr);
  DestroyWindow(w);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MouseTest, PointsBetweenClientAndScreen) {
  HWND w = Make("Points", 0);
  POINT p{3, 2};
  EXPECT_TRUE(ClientToScreen(w, &p));
  EXPECT_EQ(p.x, 13);
  EXPECT_EQ(p.y, 7);
  EXPECT_TRUE(ScreenToClient(w, &p));
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, 2);
  EXPECT_FALSE(ClientToScreen(nullptr, &p));
  EXPECT_FALSE(ScreenToClient(w, nullptr));
}

TEST_F(MouseTest, AltKeysAreSystemKeysAndTheirCharacters) {
  Make("Keys", 0);
  session_.Alt('x').Press(platform::display::Key::kTab, kShift).Then([] {
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  });
  Run();
  ASSERT_GE(events.size(), 2u);
  // The key message carries the virtual key, 'X' for a typed x; the character message carries the
  // letter itself.
  EXPECT_EQ(events[0], "syskey " + std::to_string('X'));
  EXPECT_EQ(events[1], "syschar " + std::to_string('x'));
  (void)kAlt;
}

}  // namespace
}  // namespace user_test
