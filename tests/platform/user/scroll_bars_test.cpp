// Windows' own scroll bars: where they stand and what the mouse on them tells the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;
std::vector<std::string> windowScrolls;

LRESULT CALLBACK ScrolledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL || message == WM_HSCROLL)
    windowScrolls.push_back(std::string(message == WM_VSCROLL ? "V:" : "H:") +
                            std::to_string(wParam) + ":" + std::to_string(LOWORD(lParam)) +
                            (HIWORD(lParam) ? " from a control" : ""));
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(window, message, wParam, lParam);
}

TEST(WindowScrollBars, TakeTheLastColumnAndRowAndTellTheWindowWhatTheMouseAsks) {
  Session session;
  windowScrolls.clear();
  WNDCLASS wc{};
  wc.lpfnWndProc = ScrolledProc;
  wc.lpszClassName = "Scrolled";
  ASSERT_NE(RegisterClass(&wc), 0);
  // No frame: the client starts at the window's corner.
  HWND w = CreateWindow("Scrolled", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 10, 5, 20,
                        8, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, 19);
  EXPECT_EQ(client.bottom, 7);
  int low = -1, high = -1;
  EXPECT_TRUE(GetScrollRange(w, SB_VERT, &low, &high));
  EXPECT_EQ(high, 100);  // a window's own bar starts at 0 to 100
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 150, TRUE), 0);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 100);
  SetScrollRange(w, SB_VERT, 0, 4, TRUE);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 4);

  // The bars: column 29 from row 5, row 12 from column 10.
  session.Click(29, 11).Click(29, 5).Click(20, 12).Drag(29, 10, 29, 7).Then([&] {
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:1:0", "V:8:0", "V:0:0", "V:8:0", "H:3:0",
                                                       "H:8:0", "V:5:1", "V:4:1", "V:8:0"}));
    EXPECT_EQ(session.Region(29, 5, 1, 7), "▲\n░\n░\n░\n░\n█\n▼");
    // An empty range takes the bar away, and the client area grows into its column.
    SetScrollRange(w, SB_VERT, 0, 0, TRUE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 20);
    ShowScrollBar(w, SB_HORZ, FALSE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.bottom, 8);
    ShowScrollBar(w, SB_VERT, TRUE);
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, 19);
    DestroyWindow(w);
  });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
}

// A window's own bar held: the arrow repeats; the thumb follows the pointer off the bar.
TEST(WindowScrollBars, RepeatAndTrackWhileHeld) {
  Session session;
  windowScrolls.clear();
  WNDCLASS wc{};
  wc.lpfnWndProc = ScrolledProc;
  wc.lpszClassName = "Scrolled";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND w = CreateWindow("Scrolled", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 10, 5, 20, 7, nullptr,
                        nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  SetScrollRange(w, SB_VERT, 0, 4, TRUE);
  // The bar in column 29, rows 5 to 11; the thumb at 0 on row 6.
  session.MouseDown(29, 11).Wait(250).MouseUp(29, 11).Then([&] {
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:1:0", "V:1:0", "V:1:0", "V:8:0"}));
    windowScrolls.clear();
  });
  session.MouseDown(29, 6).MouseMove(25, 8, 0).Then(
      [&] { EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:5:2"})); });
  session.MouseUp(25, 8).Then([&] {
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:5:2", "V:4:2", "V:8:0"}));
    DestroyWindow(w);
  });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
}

// Arrows a program disabled take no press, on a window's own bar and on a control; with both
// disabled the whole bar takes none.
TEST(WindowScrollBars, DisabledArrowsTakeNoPress) {
  Session session;
  windowScrolls.clear();
  WNDCLASS wc{};
  wc.lpfnWndProc = ScrolledProc;
  wc.lpszClassName = "Scrolled";
  ASSERT_NE(RegisterClass(&wc), 0);
  // The window's bar in column 29, rows 5 to 11; a horizontal control on row 2, columns 10 to 19.
  HWND w = CreateWindow("Scrolled", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 10, 5, 20, 7, nullptr,
                        nullptr, nullptr, nullptr);
  HWND owner = CreateWindow("Scrolled", "", WS_POPUP | WS_VISIBLE, 10, 2, 10, 1, nullptr, nullptr,
                            nullptr, nullptr);
  HWND bar = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 0, 0, 10, 1, owner,
                          nullptr, nullptr, nullptr);
  SetScrollRange(w, SB_VERT, 0, 4, TRUE);
  SetScrollPos(w, SB_VERT, 2, TRUE);
  SetScrollRange(bar, SB_CTL, 0, 4, TRUE);
  struct Case {
    const char* what;
    BOOL got, expected;
  } cases[] = {
      {"the up arrow disabled", EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP), TRUE},
      {"again changes nothing", EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP), FALSE},
      {"a control's right arrow", EnableScrollBar(bar, SB_CTL, ESB_DISABLE_RTDN), TRUE},
      {"enabling what is enabled changes nothing", EnableScrollBar(w, SB_HORZ, 0), FALSE},
      {"no such bar", EnableScrollBar(w, 7, ESB_DISABLE_BOTH), FALSE},
      {"no such window", EnableScrollBar(reinterpret_cast<HWND>(0x7777), SB_VERT, 1), FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  session.Click(29, 5).Click(29, 11).Click(19, 2).Click(10, 2).Then([&] {
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:1:0", "V:8:0", "H:0:0 from a control",
                                                       "H:8:0 from a control"}));
    windowScrolls.clear();
    EXPECT_TRUE(EnableScrollBar(w, SB_BOTH, ESB_DISABLE_BOTH));
  });
  session.Click(29, 5).Click(29, 7).Click(29, 11).Then([&] {
    EXPECT_TRUE(windowScrolls.empty());
    EXPECT_TRUE(EnableScrollBar(w, SB_VERT, ESB_ENABLE_BOTH));
  });
  session.Click(29, 5).Then([&] {
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:0:0", "V:8:0"}));
    DestroyWindow(owner);
    DestroyWindow(w);
  });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
}

// Held, a bar runs a loop of its own over the queue: what it takes is offered to the program's
// message filter with MSGF_SCROLLBAR, and the rest (a clock's timer) is dispatched.
std::vector<int> barFilterCodes;
int barClockTicks = 0;
LRESULT CALLBACK BarFilter(int code, WPARAM, LPARAM) {
  barFilterCodes.push_back(code);
  return 0;
}
void CALLBACK BarClock(HWND, UINT, UINT_PTR, DWORD) {
  ++barClockTicks;
}

TEST(WindowScrollBars, AHeldBarOffersItsMessagesToTheFilterAndDispatchesTheRest) {
  Session session;
  windowScrolls.clear();
  barFilterCodes.clear();
  barClockTicks = 0;
  WNDCLASS wc{};
  wc.lpfnWndProc = ScrolledProc;
  wc.lpszClassName = "Scrolled";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND w = CreateWindow("Scrolled", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 10, 5, 20, 7, nullptr,
                        nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  SetScrollRange(w, SB_VERT, 0, 4, TRUE);
  SetWindowsHook(WH_MSGFILTER, BarFilter);
  SetTimer(nullptr, 0, 100, BarClock);
  // The thumb on row 6, held for 300 ms.
  session.MouseDown(29, 6).Wait(300).Then([&] {
    EXPECT_EQ(barClockTicks, 3);
    EXPECT_EQ(GetCapture(), w);
    ASSERT_FALSE(barFilterCodes.empty());
    EXPECT_EQ(std::count(barFilterCodes.begin(), barFilterCodes.end(), MSGF_SCROLLBAR),
              static_cast<std::ptrdiff_t>(barFilterCodes.size()));
  });
  session.MouseUp(29, 6).Then([&] {
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(windowScrolls, std::vector<std::string>({"V:4:0", "V:8:0"}));
    UnhookWindowsHook(WH_MSGFILTER, BarFilter);
    DestroyWindow(w);
  });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) DispatchMessage(&msg);
}

}  // namespace
}  // namespace user_test
