// The pointer: every stock cursor loads as its own, SetCursor and ShowCursor tell the display
// its shape, WM_SETCURSOR comes with the hit-test code where the pointer goes and its default
// sets the class's cursor or a sizing one, and ClipCursor keeps the pointer in its rectangle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Pointer;
using platform::testing::Session;

std::vector<LPARAM> asked;  // each WM_SETCURSOR's lParam, for the window that logs them

LRESULT CALLBACK Logging(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) asked.push_back(lParam);
  return DefWindowProc(window, message, wParam, lParam);
}

TEST(Cursors, EveryStockCursorIsItsOwnShape) {
  Session session;
  struct Case {
    LPCSTR id;
    Pointer shape;
  };
  const Case cases[] = {
      {IDC_ARROW, Pointer::kArrow},       {IDC_IBEAM, Pointer::kText},
      {IDC_WAIT, Pointer::kWait},         {IDC_CROSS, Pointer::kCross},
      {IDC_UPARROW, Pointer::kUpArrow},   {IDC_SIZE, Pointer::kMove},
      {IDC_ICON, Pointer::kIcon},         {IDC_SIZENWSE, Pointer::kSizeNwse},
      {IDC_SIZENESW, Pointer::kSizeNesw}, {IDC_SIZEWE, Pointer::kSizeWe},
      {IDC_SIZENS, Pointer::kSizeNs},
  };
  std::set<HCURSOR> handles;
  for (const Case& c : cases) {
    HCURSOR cursor = LoadCursor(nullptr, c.id);
    ASSERT_NE(cursor, nullptr);
    handles.insert(cursor);
    SetCursor(cursor);
    EXPECT_EQ(session.PointerShape(), c.shape);
  }
  EXPECT_EQ(handles.size(), std::size(cases));
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(1)), nullptr);
  EXPECT_EQ(LoadCursor(session.Instance(), IDC_ARROW), nullptr);  // the program has none

  // A long job: the hourglass, then the arrow back as SetCursor gave it.
  HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(session.PointerShape(), Pointer::kWait);
  EXPECT_EQ(SetCursor(before), LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(GetCursor(), before);
  // Hidden below 0, shown again at 0.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(session.PointerShape(), Pointer::kHidden);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(session.PointerShape(), Pointer::kHidden);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(session.PointerShape(), Pointer::kSizeNs);
}

TEST(Cursors, WmSetCursorWithTheHitCodeAndItsDefault) {
  Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = Logging;
  wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
  wc.lpszClassName = "Pointed";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND window = CreateWindow("Pointed", "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 2, 2, 30, 10,
                             nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  asked.clear();
  RECT client;
  GetClientRect(window, &client);
  POINT inside{client.left + 3, client.top + 2};
  ClientToScreen(window, &inside);
  session.MouseMove(inside.x, inside.y).MouseMove(31, 7).MouseMove(31, 11).MouseMove(10, 2);
  session.Then([] { PostQuitMessage(0); });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(LOWORD(asked[0]), HTCLIENT);
  EXPECT_EQ(HIWORD(asked[0]), WM_MOUSEMOVE);
  EXPECT_EQ(LOWORD(asked[1]), HTRIGHT);
  EXPECT_EQ(LOWORD(asked[2]), HTBOTTOMRIGHT);
  EXPECT_EQ(LOWORD(asked[3]), HTCAPTION);
  // Over the caption the default gives the arrow; over the client area, the class's cursor.
  EXPECT_EQ(session.PointerShape(), Pointer::kArrow);
  EXPECT_TRUE(DefWindowProc(window, WM_SETCURSOR, 0, MAKELONG(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(session.PointerShape(), Pointer::kCross);
  DefWindowProc(window, WM_SETCURSOR, 0, MAKELONG(HTTOPLEFT, WM_MOUSEMOVE));
  EXPECT_EQ(session.PointerShape(), Pointer::kSizeNwse);
  EXPECT_FALSE(DefWindowProc(nullptr, WM_SETCURSOR, 0, MAKELONG(HTCLIENT, WM_MOUSEMOVE)));
}

TEST(Cursors, ClipCursorKeepsThePointerInsideItsRectangle) {
  Session session;
  const RECT box{5, 5, 10, 8};
  ClipCursor(&box);
  SetCursorPos(1, 20);
  POINT at{};
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 5);
  EXPECT_EQ(at.y, 7);
  SetCursorPos(7, 6);
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 7);
  ClipCursor(nullptr);
  SetCursorPos(1, 20);
  GetCursorPos(&at);
  EXPECT_EQ(at.x, 1);
  EXPECT_EQ(at.y, 20);
}

}  // namespace
}  // namespace user_test
