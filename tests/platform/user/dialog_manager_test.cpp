#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kShift;
using platform::testing::Session;

// The commands the dialog procedure saw, the edit fields' notifications left out; it ends the
// dialog with the id of OK or Cancel and lets everything else, IDCANCEL included, pass.
struct DialogLog {
  std::vector<UINT> commands;
  HWND dialog = nullptr;
  bool focusOnPlace = false;  // WM_INITDIALOG puts the focus on kPlaceId and returns 0
} dialogLog;

INT_PTR CALLBACK RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      dialogLog.dialog = dialog;
      if (dialogLog.focusOnPlace) {
        SetFocus(GetDlgItem(dialog, kPlaceId));
        return FALSE;
      }
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(lParam) != BN_CLICKED) return TRUE;
      dialogLog.commands.push_back(wParam);
      if (wParam == kOkId || wParam == kCancelId) EndDialog(dialog, wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

int FocusId() {
  return GetDlgCtrlID(GetFocus());
}

class DialogManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { dialogLog = DialogLog{}; }
  int RunTestBox(HWND owner = nullptr) {
    return DialogBox(session_.Instance(), "testbox", owner, RecordingProc);
  }

  Session session_;
  TestTemplates templates_;
};

// An open dialog once stayed where it was when the screen shrank, cut off at its edges.
TEST_F(DialogManagerTest, AnOpenDialogStaysOnTheScreenWhenTheScreenShrinks) {
  RECT before{};
  session_.Then([&] { GetWindowRect(dialogLog.dialog, &before); });
  session_.Resize(44, 13).Then([&] {
    RECT after{};
    GetWindowRect(dialogLog.dialog, &after);
    EXPECT_LT(after.left, before.left);
    EXPECT_LE(after.right, 44);
    EXPECT_LE(after.bottom, 13);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  });
  session_.Enter();
  EXPECT_EQ(RunTestBox(), kOkId);
}

INT_PTR CALLBACK IgnoringProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// A click on a modeless box once raised it over the message box in front of it, which could then
// never be seen or answered again.
TEST_F(DialogManagerTest, AClickOnAModelessBoxLeavesTheMessageBoxInFront) {
  HWND shown = CreateDialog(session_.Instance(), "ShownBox", nullptr, IgnoringProc);
  ASSERT_NE(shown, nullptr);
  RECT box{};
  GetWindowRect(shown, &box);
  session_.Click(box.left + 2, box.bottom - 2).Then([&] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Cannot open", x, y)) << session_.Screen();
  });
  session_.Enter();
  EXPECT_EQ(MessageBox(nullptr, "out/x.h", "Cannot open", MB_OK), IDOK);
  DestroyWindow(shown);
}

TEST_F(DialogManagerTest, EnterGivesTheDefaultButtonOrTheFocusedPushButton) {
  struct Case {
    const char* label;
    int tabs;  // from the first tab stop, the name field
    int expected;
  };
  for (const Case c : {Case{"focus in an edit field", 0, kOkId}, Case{"focus on OK", 2, kOkId},
                       Case{"focus on Cancel", 3, kCancelId}}) {
    dialogLog = DialogLog{};
    for (int i = 0; i < c.tabs; ++i) session_.Tab();
    session_.Enter();
    EXPECT_EQ(RunTestBox(), c.expected) << c.label;
    EXPECT_EQ(dialogLog.commands, std::vector<UINT>{static_cast<UINT>(c.expected)}) << c.label;
  }
}

TEST_F(DialogManagerTest, EnterOnADisabledDefaultButtonBeepsAndPressesNothing) {
  session_.Then([] { EnableWindow(GetDlgItem(dialogLog.dialog, kOkId), FALSE); });
  session_.Type("ab").Enter().Then([this] {
    EXPECT_TRUE(IsWindow(dialogLog.dialog));
    EXPECT_TRUE(dialogLog.commands.empty());
    EXPECT_EQ(session_.Beeps(), 1);
    EnableWindow(GetDlgItem(dialogLog.dialog, kOkId), TRUE);
  });
  session_.Enter();
  EXPECT_EQ(RunTestBox(), kOkId);
  EXPECT_EQ(dialogLog.commands, std::vector<UINT>{kOkId});
  EXPECT_TRUE(session_.ScriptDone()) << "the first Enter ended the dialog";
}

TEST_F(DialogManagerTest, EscapeSendsIdCancelWhichTheProcedureMayIgnore) {
  session_.Escape().Then([] { EXPECT_TRUE(IsWindow(dialogLog.dialog)); }).Enter();
  EXPECT_EQ(RunTestBox(), kOkId);
  EXPECT_EQ(dialogLog.commands, (std::vector<UINT>{IDCANCEL, kOkId}));
}

TEST_F(DialogManagerTest, TabAndShiftTabFollowTemplateOrderOverTabStops) {
  std::vector<int> seen;
  auto record = [&] { seen.push_back(FocusId()); };
  session_.Then(record);
  for (int i = 0; i < 4; ++i) session_.Tab().Then(record);
  session_.Press(Key::kTab, kShift).Then(record).Press(Key::kTab, kShift).Then(record);
  session_.Enter();
  EXPECT_EQ(RunTestBox(), kOkId);
  // The labels have no tab stop; the order wraps both ways.
  EXPECT_EQ(seen,
            (std::vector<int>{kNameId, kPlaceId, kOkId, kCancelId, kNameId, kCancelId, kOkId}));
}

TEST_F(DialogManagerTest, FocusRuleOfInitDialog) {
  // Non-zero from WM_INITDIALOG: the first tab stop gets the focus.
  session_.Then([] { EXPECT_EQ(FocusId(), kNameId); }).Enter();
  RunTestBox();
  // Zero: the focus stays where the procedure put it.
  dialogLog = DialogLog{};
  dialogLog.focusOnPlace = true;
  session_.Then([] { EXPECT_EQ(FocusId(), kPlaceId); }).Enter();
  RunTestBox();
  EXPECT_TRUE(session_.ScriptDone());
}

TEST_F(DialogManagerTest, ResultIsTheEndDialogValueOrMinusOneWhenNoDialogCanBeMade) {
  // An owner that is no window: 0, and nothing opens that could not be closed.
  const HWND madeUp = reinterpret_cast<HWND>(0x7777);
  EXPECT_EQ(DialogBox(session_.Instance(), "TestBox", madeUp, RecordingProc), 0);
  EXPECT_EQ(CreateDialog(session_.Instance(), "TestBox", madeUp, RecordingProc), nullptr);
  EXPECT_EQ(dialogLog.dialog, nullptr);
  session_.Then([] { EndDialog(dialogLog.dialog, 1234); });
  EXPECT_EQ(RunTestBox(), 1234);
  EXPECT_FALSE(IsWindow(dialogLog.dialog));
  EXPECT_EQ(DialogBox(session_.Instance(), "NoSuchBox", nullptr, RecordingProc), -1);
  EXPECT_EQ(DialogBox(session_.Instance(), "OddBox", nullptr, RecordingProc), -1);
  EXPECT_EQ(DialogBox(nullptr, "TestBox", nullptr, RecordingProc), -1);
  EXPECT_EQ(CreateDialog(session_.Instance(), "NoSuchBox", nullptr, RecordingProc), nullptr);
}

std::vector<UINT> plainCommands;

LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(lParam) == BN_CLICKED) plainCommands.push_back(wParam);
  return DefWindowProc(window, message, wParam, lParam);
}

// A plain window whose loop hands its messages to IsDialogMessage: Enter presses the focused push
// button, or stands for IDOK; Escape for IDCANCEL.
TEST_F(DialogManagerTest, EnterInAPlainWindowWithPushButtonsSendsACommand) {
  WNDCLASS wc{};
  wc.lpfnWndProc = PlainWindowProc;
  wc.lpszClassName = "Plain";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND window = CreateWindow("Plain", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 40, 10, nullptr,
                             nullptr, nullptr, nullptr);
  HWND field = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 1, 1, 10, 1, window,
                            reinterpret_cast<HMENU>(5), nullptr, nullptr);
  CreateWindow("button", "Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 1, 3, 8, 1,
               window, reinterpret_cast<HMENU>(7), nullptr, nullptr);
  SetFocus(field);
  session_.Enter().Tab().Enter().Escape().Then([] { PostQuitMessage(0); });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    if (!IsDialogMessage(window, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  EXPECT_EQ(plainCommands, (std::vector<UINT>{IDOK, 7, IDCANCEL}));
  DestroyWindow(window);
}

// An owner of the tests' own that counts the input it gets.
int ownerInput = 0;
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if ((message >= WM_KEYDOWN && message <= WM_SYSCHAR) ||
      (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK))
    ++ownerInput;
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(DialogManagerTest, OwnerTakesNoInputWhileAModalDialogRuns) {
  WNDCLASS wc{};
  wc.lpfnWndProc = OwnerProc;
  wc.lpszClassName = "Owner";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND owner = CreateWindow("Owner", "Owner", WS_OVERLAPPEDWINDOW, 0, 0, 80, 25, nullptr, nullptr,
                            session_.Instance(), nullptr);
  ShowWindow(owner, SW_SHOWNORMAL);
  ownerInput = 0;
  session_.Then([&] {
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), dialogLog.dialog);
  });
  // A click on the owner's client area, far from the dialog, and keys.
  session_.Click(2, 20).Click(70, 3).Type("ab").Then([&] {
    EXPECT_EQ(ownerInput, 0);
    char text[16];
    GetDlgItemText(dialogLog.dialog, kNameId, text, sizeof text);
    EXPECT_STREQ(text, "ab");
  });
  session_.Enter();
  EXPECT_EQ(RunTestBox(owner), kOkId);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(ownerInput, 0);
}

// A window that goes, destroyed or hidden, leaves the activation to its owner only while the
// owner takes input; a disabled owner is passed over for the next window, or for none.
TEST_F(DialogManagerTest, TheActivationPassesOverADisabledOwner) {
  WNDCLASS wc{};
  wc.lpfnWndProc = OwnerProc;
  wc.lpszClassName = "Owner";
  ASSERT_NE(RegisterClass(&wc), 0);
  const auto open = [&](const char* title, HWND owner) {
    HWND window = CreateWindow("Owner", title, WS_OVERLAPPEDWINDOW, 0, 0, 40, 10, owner, nullptr,
                               session_.Instance(), nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    return window;
  };
  HWND other = open("Other", nullptr);
  HWND owner = open("Owner", nullptr);
  const struct {
    bool ownerEnabled, hidden, otherThere;
  } cases[] = {{true, false, true},
               {false, false, true},
               {false, true, true},
               {true, true, true},
               {false, false, false}};
  for (const auto& c : cases) {
    if (!c.otherThere) DestroyWindow(other);
    HWND owned = open("Owned", owner);
    ASSERT_EQ(GetActiveWindow(), owned);
    EnableWindow(owner, c.ownerEnabled);
    c.hidden ? ShowWindow(owned, SW_HIDE) : DestroyWindow(owned);
    HWND expected = c.ownerEnabled ? owner : c.otherThere ? other : nullptr;
    EXPECT_EQ(GetActiveWindow(), expected) << c.ownerEnabled << c.hidden << c.otherThere;
    EXPECT_EQ(GetFocus(), expected) << c.ownerEnabled << c.hidden << c.otherThere;
    EnableWindow(owner, TRUE);
    DestroyWindow(owned);
  }
}

TEST_F(DialogManagerTest, WhenTheScreenGoesAwayModalLoopsEndAndTheQuitMessageArrives) {
  session_.Type("a").Hangup();
  EXPECT_EQ(RunTestBox(), 0);
  EXPECT_FALSE(IsWindow(dialogLog.dialog));
  // From now on every wait for input ends at once in WM_QUIT; nothing waits on the script.
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(RunTestBox(), 0);
}

INT_PTR CALLBACK ProgressProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_USER) SetDlgItemText(dialog, kNoteId, reinterpret_cast<LPCSTR>(lParam));
  return FALSE;
}

TEST_F(DialogManagerTest, ModelessDialogShowsItsChangesBeforeTheCallsReturn) {
  // No message loop runs here: what the screen shows was presented by the calls themselves.
  HWND box = CreateDialog(session_.Instance(), "ShownBox", nullptr, ProgressProc);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(IsWindowVisible(box));
  int x = 0, y = 0;
  EXPECT_TRUE(session_.Find("Shown", x, y)) << session_.Screen();
  SendMessage(box, WM_USER, 0, reinterpret_cast<LPARAM>("c:\\work/hello.c"));
  EXPECT_TRUE(session_.Find("c:\\work/hello.c", x, y)) << session_.Screen();
  SendMessage(box, WM_USER, 0, reinterpret_cast<LPARAM>("c:\\work/hello.h"));
  EXPECT_TRUE(session_.Find("c:\\work/hello.h", x, y)) << session_.Screen();
  EXPECT_FALSE(session_.Find("hello.c", x, y));
  EXPECT_EQ(session_.TextHistory(kNoteId),
            (std::vector<std::string>{"c:\\work/hello.c", "c:\\work/hello.h"}));
  EXPECT_TRUE(DestroyWindow(box));
  EXPECT_FALSE(IsWindow(box));
  EXPECT_FALSE(session_.Find("hello.h", x, y));
  // A send to a window that is gone does nothing.
  EXPECT_EQ(SendMessage(box, WM_USER, 0, reinterpret_cast<LPARAM>("late")), 0);
  EXPECT_EQ(session_.TextHistory(kNoteId).size(), 2u);

  // Ended, a modeless dialog is hidden, and leaves the screen as a destroyed one does.
  box = CreateDialog(session_.Instance(), "ShownBox", nullptr, ProgressProc);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(session_.Find("Shown", x, y)) << session_.Screen();
  EndDialog(box, 0);
  EXPECT_TRUE(IsWindow(box));
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_FALSE(session_.Find("Shown", x, y)) << session_.Screen();
}

TEST_F(DialogManagerTest, ClickOnAButtonPressesIt) {
  int x = 0, y = 0;
  session_.Then([&] { ASSERT_TRUE(session_.Find("[ Cancel ]", x, y)) << session_.Screen(); });
  session_.Then([&] {
    // The press and the release, each a scripted event of its own.
    session_.Click(x + 2, y);
  });
  EXPECT_EQ(RunTestBox(), kCancelId);
}

}  // namespace
}  // namespace user_test
