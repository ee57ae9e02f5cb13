// Timers on the scripted clock: WM_TIMER after everything else, one per timer however long it
// waited, timer procedures, and timers that stop with their window. No sleeps: Wait() moves the
// clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_program.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// Shared by the window procedure and the tests, so SetUp must empty it for each test.
std::vector<std::string> seen;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      seen.push_back("timer " + std::to_string(wParam) + " at " + std::to_string(GetTickCount()));
      return 0;
    case WM_USER:
      seen.push_back("user");
      return 0;
    case WM_PAINT:
      // Goes on to DefWindowProc, which validates the window. Otherwise paints would keep coming
      // and hold back the timers, which wait for them.
      seen.push_back("paint");
      break;
    case WM_KEYDOWN: {
      // Busy for 500 ms, looking only for WM_USER: the timer falls due five times meanwhile.
      MSG msg;
      // The filter leaves WM_TIMER alone. Each peek that finds nothing moves the scripted clock on
      // by 1 ms, so 500 of them starting at 0 end at 500.
      for (int i = 0; i < 500; ++i) PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE);
      seen.push_back("busy until " + std::to_string(GetTickCount()));
      return 0;
    }
    default:
      break;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Ticking";
    ASSERT_NE(RegisterClass(&wc), 0);
    window_ = CreateWindow("Ticking", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 3, nullptr, nullptr,
                           nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    // Scripted keys go to the window with the focus.
    SetFocus(window_);
    UpdateWindow(window_);
    // Drops what was recorded while the window was made and first painted, so a test sees only its
    // own messages.
    seen.clear();
  }
  // The program's message loop, until a check posts the quit.
  void RunLoop() {
    // The quit goes at the end of the script, so a test must queue its other steps before it calls
    // RunLoop.
    session_.Then([] { PostQuitMessage(0); });
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }

  Session session_;
  HWND window_ = nullptr;
};

TEST_F(TimerTest, TicksOnTheClockAndStopsWhenKilled) {
  EXPECT_EQ(SetTimer(window_, 7, 100, nullptr), 7u);
  // Ticks come at 100 and 200 and the timer is killed at 250. The further 300 ms would show ticks
  // at 300, 400 and 500 if it still ran, and bring the clock to 550.
  session_.Wait(250).Then([this] { EXPECT_TRUE(KillTimer(window_, 7)); }).Wait(300);
  RunLoop();
  EXPECT_EQ(seen, (std::vector<std::string>{"timer 7 at 100", "timer 7 at 200"}));
  EXPECT_EQ(GetTickCount(), 550u);
  EXPECT_FALSE(KillTimer(window_, 7));
}

TEST_F(TimerTest, ATimerThatFellDueManyTimesComesOnceAndStartsAgain) {
  SetTimer(window_, 1, 100, nullptr);
  // The key keeps the procedure busy until 500. The one waiting tick comes then, and the next
  // period counts from there, giving 600; the quit comes before 700.
  session_.Press(platform::display::Key::kF2).Wait(650);
  RunLoop();
  EXPECT_EQ(seen, (std::vector<std::string>{"busy until 500", "timer 1 at 500", "timer 1 at 600"}));
}

TEST_F(TimerTest, PostedMessagesAndPaintingComeFirst) {
  SetTimer(window_, 1, 10, nullptr);
  // The tick at 10 is over when this runs at 15. The posted message and then the paint are both
  // handled before the next tick, due at 20.
  session_.Wait(15).Then([this] {
    PostMessage(window_, WM_USER, 0, 0);
    InvalidateRect(window_, nullptr, FALSE);
  });
  RunLoop();
  EXPECT_EQ(seen, (std::vector<std::string>{"timer 1 at 10", "user", "paint"}));
}

std::vector<std::string> procCalls;
void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR id, DWORD time) {
  // The first number is 0 for a null window and 1 otherwise; 275 is WM_TIMER.
  procCalls.push_back(std::to_string(window != nullptr) + " " + std::to_string(message) + " " +
                      std::to_string(id) + " " + std::to_string(time));
}

TEST_F(TimerTest, ATimerProcedureIsCalledByDispatchMessage) {
  procCalls.clear();
  // Without a window the system picks the id and ignores the 0 passed, so later calls must use the
  // returned one.
  const UINT_PTR id = SetTimer(nullptr, 0, 30, TimerProc);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(SetTimer(nullptr, id, 40, TimerProc), id);  // the same timer, a new period
  session_.Wait(50);
  RunLoop();
  // One call at 40 shows that the new period replaced the old: the first would have called at 30,
  // and the next is due only at 80.
  EXPECT_EQ(procCalls, (std::vector<std::string>{"0 275 " + std::to_string(id) + " 40"}));
  EXPECT_TRUE(KillTimer(nullptr, id));
  // A WM_TIMER posted with a procedure of no timer set calls nothing.
  MSG forged{window_, WM_TIMER, 99, reinterpret_cast<LPARAM>(&TimerProc), 0, {0, 0}};
  EXPECT_EQ(DispatchMessage(&forged), 0);
  EXPECT_EQ(procCalls.size(), 1u);
}

TEST_F(TimerTest, ATimerOfADestroyedWindowStops) {
  SetTimer(window_, 1, 10, nullptr);
  DestroyWindow(window_);
  // The window's timer went with it, so there is nothing left to kill, and a handle that names no
  // window gets no new timer.
  EXPECT_FALSE(KillTimer(window_, 1));
  EXPECT_EQ(SetTimer(window_, 2, 10, nullptr), 0u);
  EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x7777), 2, 10, nullptr), 0u);
  session_.Wait(100);
  RunLoop();
  EXPECT_TRUE(seen.empty());
}

TEST_F(TimerTest, PeekAndWaitMessage) {
  MSG msg;
  PostMessage(window_, WM_USER, 1, 0);
  // PM_NOREMOVE leaves the message queued, so the next peek finds the same one and the third finds
  // nothing.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1);
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(nullptr, nullptr, 0, 0, PM_REMOVE));
  // WaitMessage returns once something is there, and takes nothing.
  SetTimer(window_, 3, 60, nullptr);
  session_.Wait(100);
  EXPECT_TRUE(WaitMessage());
  // Woken by the timer at 60, not by the end of the 100 ms wait.
  EXPECT_EQ(GetTickCount(), 60u);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3);
  // A key becomes a message for PeekMessage without waiting.
  session_.Type("k");
  // The key follows the wait in the script, so the clock must reach 100 first. Taking timer
  // messages keeps a due tick from waking WaitMessage again and again, and the filter leaves the
  // key in the queue.
  while (GetTickCount() < 100)
    WaitMessage(), PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  // WM_KEYDOWN carries the virtual key code, which is the capital letter though a small one was
  // typed.
  EXPECT_EQ(msg.wParam, 'K');
  PostQuitMessage(3);
  // Unlike GetMessage, PeekMessage returns true for WM_QUIT; its wParam is the exit code.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3);
}

// A timer whose procedure takes longer than its period is due again each time the loop asks;
// the keys must still come, ahead of it, and end the program within one procedure's time.
Session* slowSession = nullptr;
int slowTicks = 0;
void CALLBACK SlowTimerProc(HWND, UINT, UINT_PTR id, DWORD) {
  slowSession->Spend(150);
  if (++slowTicks < 20) return;
  KillTimer(nullptr, id);
  PostQuitMessage(7);  // the keys never came
}

TEST(SlowTimer, AltF4AndCtrlCEndTheProgramWithinOneHandlersTime) {
  struct Case {
    const char* label;
    std::function<void(Session&)> key;
  };
  const Case cases[] = {
      {"Alt+F4", [](Session& s) { s.Press(platform::display::Key::kF4, platform::testing::kAlt); }},
      {"Ctrl+C", [](Session& s) { s.Interrupt(); }},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    slowSession = &session;
    slowTicks = 0;
    session.Then([] { SetTimer(nullptr, 0, 100, SlowTimerProc); }).Wait(100);
    c.key(session);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
    EXPECT_EQ(slowTicks, 1) << c.label;
    EXPECT_EQ(GetTickCount(), 250u) << c.label;
  }
}

// A clock keeps ticking in every modal loop: each dispatches what it does not take itself.
int clockTicks = 0;
void CALLBACK ClockTick(HWND, UINT, UINT_PTR, DWORD) {
  ++clockTicks;
}

TEST(ModalLoops, AClockTicksInEachOfThem) {
  using platform::display::Key;
  struct Case {
    const char* label;
    std::function<void(Session&)> enter, leave;
  };
  const auto escape = [](Session& s) { s.Escape(); };
  const Case cases[] = {
      {"moving its window", [](Session& s) { s.Alt(' ').Type("m"); }, escape},
      {"sizing its window", [](Session& s) { s.Alt(' ').Type("s").Press(Key::kLeft); }, escape},
      {"the system menu", [](Session& s) { s.Alt(' '); }, escape},
      {"a popup of the menu bar", [](Session& s) { s.Alt('f'); },
       [](Session& s) { s.Escape().Escape(); }},
      {"the menu bar by the mouse", [](Session& s) { s.MouseDown(3, 2); },
       [](Session& s) { s.MouseUp(3, 2).Escape().Escape(); }},
      {"a tracked popup",
       [](Session& s) {
         s.Then([] {
           HMENU popup = CreatePopupMenu();
           AppendMenu(popup, MF_STRING, 1, "&One");
           TrackPopupMenu(popup, 0, 10, 5, 0, programLog.window, nullptr);
           DestroyMenu(popup);
         });
       },
       escape},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    clockTicks = 0;
    session.Then([] { SetTimer(nullptr, 0, 1000, ClockTick); });
    c.enter(session);
    session.Wait(3000).Then([&] {
      EXPECT_EQ(clockTicks, 3) << c.label;
      EXPECT_EQ(GetCapture(), programLog.window) << c.label << ": the loop holds the mouse";
    });
    c.leave(session);
    session.Press(Key::kF4, platform::testing::kAlt);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
  }
}

}  // namespace
}  // namespace user_test
