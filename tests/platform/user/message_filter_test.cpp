// The message filter: every modal loop offers what it takes from the queue to the program's
// WH_MSGFILTER procedure with its own MSGF_ code, before it acts on it, and tells its owner with
// WM_ENTERIDLE when the queue runs empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "test_program.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

// The codes Escape was offered with; the first Escape is the filter's own, and the loop never
// sees it.
std::vector<int> escapes;
HOOKPROC previousFilter = nullptr;

LRESULT CALLBACK EscapeFilter(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
    escapes.push_back(code);
    if (escapes.size() == 1) return 1;
  }
  return DefHookProc(code, wParam, lParam, &previousFilter);
}

TEST(MessageFilter, EachModalLoopOffersItsMessagesWithItsCode) {
  // The code the era's moving and sizing loop offers its messages with.
  constexpr int kMoveFilter = 4;
  struct Case {
    const char* label;
    std::function<void(Session&)> open;
    std::function<bool(Session&)> stillOpen;
    int code;
    bool idles;              // the loop sends WM_ENTERIDLE
    int escapesToLeave = 0;  // more to close what the loop leaves open
  };
  const auto shown = [](const char* text) {
    return [text](Session& s) {
      int x = 0, y = 0;
      return s.Find(text, x, y);
    };
  };
  const Case cases[] = {
      {"a message box",
       [](Session& s) { s.Then([] { MessageBox(programLog.window, "Filtered", "Box", MB_OK); }); },
       shown("Filtered"), MSGF_MESSAGEBOX, true},
      {"a popup of the menu bar", [](Session& s) { s.Alt('f'); }, shown("About the Tests"),
       MSGF_MENU, true, 1},
      {"a tracked popup",
       [](Session& s) {
         s.Then([] {
           HMENU popup = CreatePopupMenu();
           AppendMenu(popup, MF_STRING, 1, "&Tracked");
           TrackPopupMenu(popup, 0, 10, 5, 0, programLog.window, nullptr);
           DestroyMenu(popup);
         });
       },
       shown("Tracked"), MSGF_MENU, true},
      {"moving a window", [](Session& s) { s.Alt(' ').Type("m"); },
       [](Session&) { return GetCapture() == programLog.window; }, kMoveFilter, false},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    escapes.clear();
    Session session;
    session.Then([] { previousFilter = SetWindowsHook(WH_MSGFILTER, EscapeFilter); });
    c.open(session);
    session.Wait(10);  // the queue runs empty: a loop that waits tells its owner
    session.Escape().Then([&] {
      EXPECT_TRUE(c.stillOpen(session)) << c.label << ": the filter took the first Escape";
      const auto& idles = programLog.idles;
      EXPECT_EQ(std::count(idles.begin(), idles.end(), static_cast<WPARAM>(c.code)) > 0, c.idles)
          << c.label;
    });
    session.Escape().Then([&] {
      EXPECT_FALSE(c.stillOpen(session)) << c.label;
      EXPECT_EQ(escapes, (std::vector<int>{c.code, c.code})) << c.label;
      EXPECT_TRUE(UnhookWindowsHook(WH_MSGFILTER, EscapeFilter));
      EXPECT_FALSE(UnhookWindowsHook(WH_MSGFILTER, EscapeFilter));
    });
    for (int i = 0; i < c.escapesToLeave; ++i) session.Escape();
    session.Press(Key::kF4, platform::testing::kAlt);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
  }
}

// A program's own loop that passes its messages to IsDialogMessage offers them to the filter
// with the dialog's code, and a message the filter takes is handled as far as the loop knows.
TEST(MessageFilter, IsDialogMessageOffersEachMessageAsADialogsLoopDoes) {
  ResetProgramLog();
  escapes.clear();
  Session session;
  session.Then([] {
    previousFilter = SetWindowsHook(WH_MSGFILTER, EscapeFilter);
    MSG msg{programLog.window, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(IsDialogMessage(programLog.window, &msg));
    EXPECT_EQ(escapes, std::vector<int>{MSGF_DIALOGBOX});
    EXPECT_TRUE(programLog.commands.empty()) << "the filter's Escape reached the window";
    EXPECT_TRUE(UnhookWindowsHook(WH_MSGFILTER, EscapeFilter));
  });
  session.Press(Key::kF4, platform::testing::kAlt);
  EXPECT_EQ(session.RunWinMain(), 0);
}

// Filters chain: the last set is asked first and passes on through DefHookProc to the one set
// before it; taken away, it is asked no more. No filter, or a filter that passes, leaves the
// message to the loop.
std::vector<char> asked;
HOOKPROC beforeFirst = nullptr, beforeSecond = nullptr;
LRESULT CALLBACK FirstFilter(int code, WPARAM wParam, LPARAM lParam) {
  asked.push_back('1');
  return DefHookProc(code, wParam, lParam, &beforeFirst);
}
LRESULT CALLBACK SecondFilter(int code, WPARAM wParam, LPARAM lParam) {
  asked.push_back('2');
  return DefHookProc(code, wParam, lParam, &beforeSecond);
}

TEST(MessageFilter, FiltersChainThroughDefHookProc) {
  Session session;
  MSG msg{nullptr, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  asked.clear();
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_USER));
  EXPECT_EQ(SetWindowsHook(WH_MSGFILTER, nullptr), nullptr);
  beforeFirst = SetWindowsHook(WH_MSGFILTER, FirstFilter);
  beforeSecond = SetWindowsHook(WH_MSGFILTER, SecondFilter);
  EXPECT_EQ(beforeFirst, nullptr);
  EXPECT_EQ(beforeSecond, FirstFilter);
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_USER));
  EXPECT_EQ(asked, (std::vector<char>{'2', '1'}));
  EXPECT_TRUE(UnhookWindowsHook(WH_MSGFILTER, FirstFilter));
  asked.clear();
  EXPECT_FALSE(CallMsgFilter(&msg, MSGF_USER));
  EXPECT_EQ(asked, std::vector<char>{'2'});
  EXPECT_FALSE(CallMsgFilter(nullptr, MSGF_USER));
  EXPECT_FALSE(UnhookWindowsHook(0, SecondFilter));  // not a message filter
  EXPECT_TRUE(UnhookWindowsHook(WH_MSGFILTER, SecondFilter));
}

}  // namespace
}  // namespace user_test
