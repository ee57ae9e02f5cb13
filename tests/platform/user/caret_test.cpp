// The program's caret: shown as the display's cursor at its cell only when made, shown as often
// as hidden, and its window has the focus; a block or a bar by its width; and the calls that
// name another window, or come with no caret, change nothing.
#include <gtest/gtest.h>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;
using Shape = platform::display::Surface::CursorShape;

class CaretTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Typing";
    ASSERT_NE(RegisterClass(&wc), 0);
    // No frame: the client area starts at the window's corner, (3, 2) on the screen.
    window_ = CreateWindow("Typing", "", WS_POPUP | WS_VISIBLE, 3, 2, 20, 6, nullptr, nullptr,
                           nullptr, nullptr);
    other_ = CreateWindow("Typing", "", WS_CHILD | WS_VISIBLE, 10, 3, 4, 2, window_, nullptr,
                          nullptr, nullptr);
    ASSERT_NE(other_, nullptr);
    SetFocus(window_);
  }
  // Where the caret shows, or (-1, -1) when it does not.
  POINT Shown(Shape* shape = nullptr) {
    int x = 0, y = 0;
    Shape s{};
    if (!session_.Caret(x, y, s)) return POINT{-1, -1};
    if (shape) *shape = s;
    return POINT{x, y};
  }
  bool ShowsAt(int x, int y) {
    const POINT p = Shown();
    return p.x == x && p.y == y;
  }

  Session session_;
  HWND window_ = nullptr, other_ = nullptr;
};

TEST_F(CaretTest, ShownOnlyAsOftenAsHiddenAndWhileItsWindowHasTheFocus) {
  CreateCaret(window_, nullptr, 1, 1);
  SetCaretPos(4, 1);
  EXPECT_TRUE(ShowsAt(-1, -1));  // made hidden
  ShowCaret(window_);
  EXPECT_TRUE(ShowsAt(7, 3));
  POINT at{};
  GetCaretPos(&at);
  EXPECT_EQ(at.x, 4);
  EXPECT_EQ(at.y, 1);
  // Hidden twice needs showing twice; showing a shown caret does not bank a show.
  HideCaret(window_);
  HideCaret(nullptr);  // the caret's own window is meant
  ShowCaret(window_);
  EXPECT_TRUE(ShowsAt(-1, -1));
  ShowCaret(window_);
  EXPECT_TRUE(ShowsAt(7, 3));
  ShowCaret(window_);
  HideCaret(window_);
  EXPECT_TRUE(ShowsAt(-1, -1));
  ShowCaret(window_);
  // The focus elsewhere takes it off the screen; back, it shows again.
  SetFocus(other_);
  EXPECT_TRUE(ShowsAt(-1, -1));
  SetFocus(window_);
  EXPECT_TRUE(ShowsAt(7, 3));
  // A focused window lying over the caret's cell does not bring it back: it is its own window's.
  SetCaretPos(11, 3);
  EXPECT_TRUE(ShowsAt(14, 5));
  SetFocus(other_);
  EXPECT_TRUE(ShowsAt(-1, -1));
  SetFocus(window_);
  // Outside the client area it does not show.
  SetCaretPos(25, 1);
  EXPECT_TRUE(ShowsAt(-1, -1));
  DestroyCaret();
  SetCaretPos(0, 0);
  EXPECT_TRUE(ShowsAt(-1, -1));
}

TEST_F(CaretTest, ABlockACellWideOrMoreAndABarThinner) {
  struct Case {
    int width;
    HBITMAP bitmap;
    Shape shape;
  };
  const Case cases[] = {
      {1, nullptr, Shape::kBlock},
      {3, nullptr, Shape::kBlock},
      {0, nullptr, Shape::kBar},
      {0, reinterpret_cast<HBITMAP>(1), Shape::kBlock},
  };
  for (const Case& c : cases) {
    CreateCaret(window_, c.bitmap, c.width, 1);
    ShowCaret(window_);
    Shape shape{};
    EXPECT_EQ(Shown(&shape).x, 3) << c.width;
    EXPECT_EQ(shape, c.shape) << c.width;
  }
}

TEST_F(CaretTest, CallsForAnotherWindowOrNoCaretChangeNothing) {
  SetCaretPos(5, 5);  // no caret yet
  POINT at{9, 9};
  GetCaretPos(&at);
  EXPECT_EQ(at.x, 0);
  CreateCaret(nullptr, nullptr, 1, 1);  // no window, no caret
  ShowCaret(window_);
  EXPECT_TRUE(ShowsAt(-1, -1));

  CreateCaret(window_, nullptr, 1, 1);
  ShowCaret(other_);  // not the caret's window
  EXPECT_TRUE(ShowsAt(-1, -1));
  ShowCaret(window_);
  HideCaret(other_);
  EXPECT_TRUE(ShowsAt(3, 2));
  // A new caret replaces the old one, hidden again.
  CreateCaret(window_, nullptr, 0, 1);
  EXPECT_TRUE(ShowsAt(-1, -1));
  ShowCaret(window_);
  EXPECT_TRUE(ShowsAt(3, 2));
  // Its window going away takes it along.
  DestroyWindow(window_);
  ShowCaret(nullptr);
  GetCaretPos(nullptr);
  EXPECT_TRUE(ShowsAt(-1, -1));

  EXPECT_EQ(GetCaretBlinkTime(), 530);
  SetCaretBlinkTime(250);
  EXPECT_EQ(GetCaretBlinkTime(), 250);
}

}  // namespace
}  // namespace user_test
