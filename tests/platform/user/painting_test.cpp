#include <gtest/gtest.h>

#include <string>

#include "gdi/gdi_internal.h"
#include "user/paint/canvas.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::gdi::ToCellColor;
using platform::testing::Session;

COLORREF fillColor = RGB(255, 0, 0);
int erases = 0;
bool answerPaint = true;

LRESULT CALLBACK FillingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND: {
      ++erases;
      RECT client;
      GetClientRect(window, &client);
      HDC dc = reinterpret_cast<HDC>(static_cast<uintptr_t>(wParam));
      HBRUSH brush = CreateSolidBrush(fillColor);
      HGDIOBJ kept = SelectObject(dc, brush);
      EXPECT_NE(kept, nullptr);
      EXPECT_EQ(SelectObject(dc, kept), brush);
      FillRect(dc, &client, brush);  // the whole client: only the update rectangle changes
      EXPECT_TRUE(DeleteObject(brush));
      EXPECT_FALSE(DeleteObject(brush));
      EXPECT_EQ(FillRect(dc, &client, brush), 0);
      return 1;
    }
    case WM_PAINT:
      if (!answerPaint) return 0;
      break;
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class PaintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillColor = RGB(255, 0, 0);
    erases = 0;
    answerPaint = true;
    WNDCLASS wc{};
    wc.lpfnWndProc = FillingProc;
    wc.lpszClassName = "Filling";
    ASSERT_NE(RegisterClass(&wc), 0);
    // A popup without a frame: its client area is its whole rectangle, at 10, 5.
    window_ = CreateWindow("Filling", "", WS_POPUP | WS_VISIBLE, 10, 5, 20, 6, nullptr, nullptr,
                           nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    UpdateWindow(window_);
  }
  uint32_t At(int x, int y) const { return session_.CellAt(10 + x, 5 + y).bg; }

  Session session_;
  HWND window_ = nullptr;
};

TEST_F(PaintingTest, EraseIsClippedToTheUpdateRectangle) {
  EXPECT_EQ(erases, 1);
  EXPECT_EQ(At(0, 0), ToCellColor(RGB(255, 0, 0)));
  EXPECT_EQ(At(19, 5), ToCellColor(RGB(255, 0, 0)));
  fillColor = RGB(0, 0, 255);
  const RECT part{2, 1, 6, 3};
  InvalidateRect(window_, &part, TRUE);
  UpdateWindow(window_);
  EXPECT_EQ(erases, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 2 && x < 6 && y >= 1 && y < 3;
      EXPECT_EQ(At(x, y), ToCellColor(inside ? RGB(0, 0, 255) : RGB(255, 0, 0))) << x << "," << y;
    }
  // Without erase: a paint, no WM_ERASEBKGND.
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
  EXPECT_EQ(erases, 2);
}

// A rectangle without cells, by itself or beside one with cells, adds nothing to what is painted.
TEST_F(PaintingTest, ARectangleOfNoCellsInvalidatesNothing) {
  const RECT none[] = {{4, 1, 4, 3}, {2, 2, 6, 2}, {6, 1, 2, 3}, {2, 3, 6, 1}, {25, 1, 30, 3}};
  int x0 = 0;
  for (const RECT& r : none) {
    SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
    const int before = erases;
    InvalidateRect(window_, &r, TRUE);
    UpdateWindow(window_);
    EXPECT_EQ(erases, before);
    // Beside one cell, only that cell is painted.
    fillColor = RGB(0, 0, 100 + 10 * x0);
    const RECT cell{x0, 0, x0 + 1, 1};
    InvalidateRect(window_, &cell, TRUE);
    InvalidateRect(window_, &r, TRUE);
    UpdateWindow(window_);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 20; ++x)
        EXPECT_EQ(At(x, y) == ToCellColor(fillColor), x == x0 && y == 0) << x << "," << y;
    ++x0;
  }
}

TEST_F(PaintingTest, TextLandsOnlyInsideTheClientAreaAndTheUpdateRectangle) {
  auto ch = [this](int x, int y) { return static_cast<char>(session_.CellAt(10 + x, 5 + y).ch); };
  const char* text = "abcdefghijklmnopqrstuvwxyz";  // from two cells left of the client area
  HDC dc = GetDC(window_);
  EXPECT_TRUE(TextOut(dc, -2, 1, text, 26));
  EXPECT_TRUE(TextOut(dc, 0, 6, text, 26));  // below the client area: nowhere
  ReleaseDC(window_, dc);
  for (int x = 0; x < 20; ++x) EXPECT_EQ(ch(x, 1), text[x + 2]) << x;
  EXPECT_EQ(session_.CellAt(9, 6).ch, ' ');
  EXPECT_EQ(session_.CellAt(30, 6).ch, ' ');
  EXPECT_EQ(session_.CellAt(10, 11).ch, ' ');

  const RECT part{2, 1, 6, 3};
  InvalidateRect(window_, &part, FALSE);
  PAINTSTRUCT paint;
  dc = BeginPaint(window_, &paint);
  EXPECT_TRUE(TextOut(dc, 0, 2, "0123456789", 10));
  EXPECT_TRUE(TextOut(dc, 0, 1, "0123456789", 10));
  EndPaint(window_, &paint);
  UpdateWindow(window_);
  EXPECT_EQ(ch(1, 1), 'd');
  EXPECT_EQ(ch(2, 1), '2');
  EXPECT_EQ(ch(5, 1), '5');
  EXPECT_EQ(ch(6, 1), 'i');
  EXPECT_EQ(ch(1, 2), ' ');
  EXPECT_EQ(ch(2, 2), '2');
  EXPECT_EQ(ch(5, 2), '5');
  EXPECT_EQ(ch(6, 2), ' ');
  EXPECT_EQ(ch(2, 3), ' ');
}

// A fill costs what the clip holds, never what the rectangle does: one two billion cells each
// way ends at once, and only the clipped cells change.
TEST(Canvas, FillsOnlyInsideItsClipWhateverTheRectangle) {
  platform::display::Surface surface(10, 4);
  const platform::user::paint::Canvas canvas{surface, RECT{2, 1, 8, 3}};
  canvas.Fill(RECT{-1000000000, -1000000000, 1000000000, 1000000000}, 0x000000, 0x0000FF);
  canvas.Text(-1000000000, 2, "far left", 0x000000, 0x00FF00);
  canvas.Text(5, 2, "abcdef", 0xFFFFFF, 0x00FF00);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 8 && y >= 1 && y < 3;
      const bool text = y == 2 && x >= 5 && x < 8;
      EXPECT_EQ(surface.At(x, y).bg, text     ? 0x00FF00u
                                     : inside ? 0x0000FFu
                                              : 0xFFFFFFu)
          << x << "," << y;
      EXPECT_EQ(surface.At(x, y).ch, text ? static_cast<uint16_t>("abc"[x - 5]) : ' ')
          << x << "," << y;
    }
}

// An edit control 32,767 dialog units each way (8,191 by 4,095 cells) inside a small window:
// every keystroke repaints it, and only the cells inside the window's client area change.
TEST_F(PaintingTest, AControlFarLargerThanTheScreenDrawsOnlyWhereItShows) {
  HWND edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 2, 1,
                           8191, 4095, window_, reinterpret_cast<HMENU>(1), nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  SetFocus(edit);
  for (char c : std::string("clipped")) SendMessage(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
  const uint32_t editColor = ToCellColor(GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(session_.Region(10, 5, 21, 3),
            "                     \n"
            "  clipped            \n"
            "                     ");
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 20; ++x) {
      bool inside = x >= 2 && y >= 1;
      EXPECT_EQ(At(x, y), inside ? editColor : ToCellColor(RGB(255, 0, 0))) << x << "," << y;
    }
  // The field's underlined row ends with the window; the desktop beyond it is untouched.
  EXPECT_TRUE(session_.CellAt(29, 6).attr & platform::display::kUnderline);
  EXPECT_EQ(session_.CellAt(30, 6).bg, ToCellColor(GetSysColor(COLOR_BACKGROUND)));
  EXPECT_EQ(session_.CellAt(12, 11).bg, ToCellColor(GetSysColor(COLOR_BACKGROUND)));
  int x = 0, y = 0;
  ASSERT_TRUE(session_.Caret(x, y));
  EXPECT_EQ(x, 19);
  EXPECT_EQ(y, 6);
}

TEST_F(PaintingTest, AProcedureThatLeavesWmPaintUnansweredIsNotAskedForEver) {
  answerPaint = false;
  InvalidateRect(window_, nullptr, TRUE);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_PAINT);
  DispatchMessage(&msg);
  // Posted only once the loop waits for input, which it does only with no paint left due: a
  // message posted ahead would come first whatever paint was still due.
  session_.Then([this] { PostMessage(window_, WM_USER, 7, 0); });
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER);
}

TEST_F(PaintingTest, MessagesToADestroyedWindowAreDropped) {
  PostMessage(window_, WM_USER, 1, 0);
  EXPECT_TRUE(DestroyWindow(window_));
  EXPECT_FALSE(IsWindow(window_));
  EXPECT_FALSE(DestroyWindow(window_));
  EXPECT_FALSE(PostMessage(window_, WM_USER, 2, 0));
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));  // the message posted before, still queued
  EXPECT_EQ(DispatchMessage(&msg), 0);           // but it reaches nobody
  // The screen no longer shows the window.
  EXPECT_EQ(At(0, 0), ToCellColor(GetSysColor(COLOR_BACKGROUND)));
}

}  // namespace
}  // namespace user_test
