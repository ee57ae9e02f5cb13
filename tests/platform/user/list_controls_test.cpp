// List boxes, scroll bar controls and windows' own scroll bars: their messages, and what the
// keys and the mouse make of them in a dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/module.h"
#include "res/resource_format.h"
#include "testing/session.h"
#include "user/state.h"

namespace user_test {
namespace {

namespace res = platform::res;
using platform::display::Key;
using platform::testing::Session;

enum : UINT {
  kFruitId = 300,
  kPickId = 301,
  kLevelId = 302,
  kDepthId = 303,
  kSimpleId = 305,
  kDropId = 306,
  kChoiceId = 307,
  kDoneId = 304,
};

res::DialogItem Item(const char* className, UINT id, DWORD style, int16_t x, int16_t y, int16_t cx,
                     int16_t cy, const char* text = "") {
  res::DialogItem item;
  item.className = className;
  item.id = id;
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.text = text;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  return item;
}

// "LISTSBOX" at the screen's top left corner, without a frame, so control cells are dialog
// cells: a sorted list box of seven rows (a border round five strings, the bar in column 15) at
// column 2, row 1; a multiple-selection one of three strings at column 20; a horizontal scroll
// bar of 20 cells at row 8; a vertical one of 5 cells at column 38; on row 10 a simple combo box
// (its list on rows 11 to 14), a drop-down one at column 20 and a drop-down list at column 36
// whose list of seven rows, dropped from row 16, reaches past the dialog's last row, 19; a push
// button.
class ListTemplates {
 public:
  ListTemplates() {
    res::DialogTemplate t;
    t.style = WS_POPUP;
    t.cx = 200;
    t.cy = 160;
    t.items = {
        Item("listbox", kFruitId, LBS_STANDARD | WS_TABSTOP, 8, 8, 60, 56),
        Item("listbox", kPickId, LBS_MULTIPLESEL | LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 80, 8, 60,
             40),
        Item("scrollbar", kLevelId, SBS_HORZ | WS_TABSTOP, 8, 64, 80, 8),
        Item("scrollbar", kDepthId, SBS_VERT, 152, 8, 4, 40),
        Item("combobox", kSimpleId, CBS_SIMPLE | CBS_SORT | WS_TABSTOP, 8, 80, 60, 40),
        Item("combobox", kDropId, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 80, 80, 60, 48),
        Item("combobox", kChoiceId, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 144, 128, 48, 64),
        Item("button", kDoneId, BS_DEFPUSHBUTTON | WS_TABSTOP, 8, 144, 40, 8, "Done"),
    };
    std::vector<uint8_t> names = res::WriteNameTable({{RT_DIALOG_ID, 1, "LISTSBOX"}});
    image_ = res::WriteImage(
        {{RT_NAMETABLE_ID, 1, 0, names}, {RT_DIALOG_ID, 1, 0, res::WriteDialog(t)}});
    platform::kernel::UseResourceImage(image_.data(), image_.size());
  }
  ~ListTemplates() { platform::kernel::UseResourceImage(nullptr, 0); }

 private:
  std::vector<uint8_t> image_;
};

// What the dialog's procedure was told: notifications as "id:code", scroll messages as
// "H:code:pos" or "V:code:pos".
std::vector<std::string> told;
std::string shownAtSelChange;  // what the box's field showed as its parent heard of a choice
int focusNotes = 0;
HWND box = nullptr;

INT_PTR CALLBACK ListsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      box = dialog;
      for (const char* fruit :
           {"Date", "apple", "Elderberry", "Cherry", "banana", "Fig", "grape", "Kiwi", "lemon"})
        SendDlgItemMessage(dialog, kFruitId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
      for (const char* pick : {"one", "two", "three"})
        SendDlgItemMessage(dialog, kPickId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pick));
      for (const char* colour : {"red", "green", "blue"})
        SendDlgItemMessage(dialog, kSimpleId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(colour));
      for (const char* number : {"one", "two", "three", "four"})
        SendDlgItemMessage(dialog, kDropId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number));
      for (const char* letter :
           {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"})
        SendDlgItemMessage(dialog, kChoiceId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(letter));
      SetScrollRange(GetDlgItem(dialog, kLevelId), SB_CTL, 0, 20, FALSE);
      SetScrollPos(GetDlgItem(dialog, kLevelId), SB_CTL, 10, FALSE);
      return TRUE;
    case WM_COMMAND:
      if (wParam == kDoneId) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      // The focus coming and going is told too, and left out here.
      if (wParam == kFruitId || wParam == kPickId
              ? HIWORD(lParam) == LBN_SETFOCUS || HIWORD(lParam) == LBN_KILLFOCUS
              : HIWORD(lParam) == CBN_SETFOCUS || HIWORD(lParam) == CBN_KILLFOCUS) {
        ++focusNotes;
        return TRUE;
      }
      if (HIWORD(lParam) == CBN_SELCHANGE) {
        char shown[32] = "";
        GetDlgItemText(dialog, static_cast<int>(wParam), shown, sizeof shown);
        shownAtSelChange = shown;
      }
      told.push_back(std::to_string(wParam) + ":" + std::to_string(HIWORD(lParam)));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      const int pos = static_cast<int16_t>(LOWORD(lParam));
      told.push_back(std::string(message == WM_HSCROLL ? "H:" : "V:") + std::to_string(wParam) +
                     ":" + std::to_string(pos));
      // As a program moves its bar: the bar itself only asks.
      HWND bar = GetDlgItem(dialog, kLevelId);
      if (HIWORD(lParam) != LOWORD(reinterpret_cast<uintptr_t>(bar))) return TRUE;
      int now = GetScrollPos(bar, SB_CTL);
      if (wParam == SB_LINEDOWN) ++now;
      if (wParam == SB_LINEUP) --now;
      if (wParam == SB_PAGEDOWN) now += 5;
      if (wParam == SB_PAGEUP) now -= 5;
      if (wParam == SB_TOP) now = 0;
      if (wParam == SB_BOTTOM) now = 20;
      if (wParam == SB_THUMBPOSITION) now = pos;
      SetScrollPos(bar, SB_CTL, now, TRUE);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

std::string TextOf(int id, int index) {
  char text[64] = "";
  SendDlgItemMessage(box, id, LB_GETTEXT, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(text));
  return text;
}

LRESULT Fruit(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessage(box, kFruitId, message, wParam, lParam);
}

class ListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    shownAtSelChange.clear();
    focusNotes = 0;
    box = nullptr;
  }
  int Run() {
    return static_cast<int>(DialogBox(session_.Instance(), "ListsBox", nullptr, ListsProc));
  }
  Session session_;
  ListTemplates templates_;
};

LPARAM Str(const char* s) {
  return reinterpret_cast<LPARAM>(s);
}

TEST_F(ListControlsTest, ListBoxMessagesKeepSortedStringsAndRefuseWhatIsOutOfRange) {
  session_.Then([] {
    // Sorted with the case of letters ignored; an inserted string goes where it is put.
    EXPECT_EQ(Fruit(LB_GETCOUNT), 9);
    EXPECT_EQ(TextOf(kFruitId, 0), "apple");
    EXPECT_EQ(TextOf(kFruitId, 1), "banana");
    EXPECT_EQ(TextOf(kFruitId, 8), "lemon");
    EXPECT_EQ(Fruit(LB_ADDSTRING, 0, Str("Cranberry")), 3);
    EXPECT_EQ(Fruit(LB_INSERTSTRING, 0, Str("zucchini")), 0);
    EXPECT_EQ(Fruit(LB_INSERTSTRING, static_cast<WPARAM>(-1), Str("last")), 11);
    EXPECT_EQ(Fruit(LB_GETTEXTLEN, 3), 6);  // "Cherry"
    EXPECT_EQ(Fruit(LB_DELETESTRING, 0), 11);
    EXPECT_EQ(Fruit(LB_DELETESTRING, 10), 10);  // apple ... lemon, Cranberry among them

    struct Case {
      const char* what;
      UINT message;
      int wParam;
      LPARAM lParam;
      LRESULT result;
    };
    const Case cases[] = {
        {"find from the start", LB_FINDSTRING, -1, Str("CH"), 2},
        {"find wraps round after the start", LB_FINDSTRING, 3, Str("ch"), 2},
        {"find a prefix after the start", LB_FINDSTRING, 2, Str("c"), 3},
        {"find nothing", LB_FINDSTRING, -1, Str("x"), LB_ERR},
        {"exact is the whole string", LB_FINDSTRINGEXACT, -1, Str("cherry"), 2},
        {"exact is no prefix", LB_FINDSTRINGEXACT, -1, Str("cher"), LB_ERR},
        {"no selection yet", LB_GETCURSEL, 0, 0, LB_ERR},
        {"select beyond the end", LB_SETCURSEL, 10, 0, LB_ERR},
        {"text beyond the end", LB_GETTEXTLEN, 10, 0, LB_ERR},
        {"text before the start", LB_GETTEXT, -2, Str(""), LB_ERR},
        {"delete beyond the end", LB_DELETESTRING, 10, 0, LB_ERR},
        {"insert beyond the end", LB_INSERTSTRING, 11, Str("x"), LB_ERR},
        {"a single box has no selection count", LB_GETSELCOUNT, 0, 0, LB_ERR},
        {"nor multiple selection", LB_SETSEL, TRUE, 1, LB_ERR},
        {"select by prefix", LB_SELECTSTRING, -1, Str("e"), 5},
        {"which is the selection", LB_GETCURSEL, 0, 0, 5},
        {"selected state", LB_GETSEL, 5, 0, 1},
        {"another one's", LB_GETSEL, 4, 0, 0},
        {"the top index stops where the last page begins", LB_SETTOPINDEX, 8, 0, LB_OKAY},
        {"at the last page", LB_GETTOPINDEX, 0, 0, 5},
        {"a top index beyond the end", LB_SETTOPINDEX, 10, 0, LB_ERR},
        {"no selection", LB_SETCURSEL, -1, 0, LB_ERR},
        {"none left", LB_GETCURSEL, 0, 0, LB_ERR},
        {"item data", LB_SETITEMDATA, 1, 77, TRUE},
        {"read back", LB_GETITEMDATA, 1, 0, 77},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(Fruit(c.message, static_cast<WPARAM>(c.wParam), c.lParam), c.result);
    }
    EXPECT_EQ(Fruit(LB_RESETCONTENT), TRUE);
    EXPECT_EQ(Fruit(LB_GETCOUNT), 0);
    EXPECT_EQ(Fruit(LB_FINDSTRING, static_cast<WPARAM>(-1), Str("")), LB_ERR);
    // An unknown message goes to the default procedure.
    EXPECT_EQ(Fruit(WM_USER + 77, 1, 2), 0);
    EXPECT_TRUE(told.empty()) << "messages notify nothing";
  });
  session_.Enter();
  EXPECT_EQ(Run(), 1);
}

TEST_F(ListControlsTest, MultipleSelectionAndTheStringCountLimit) {
  session_.Then([] {
    auto pick = [](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
      return SendDlgItemMessage(box, kPickId, message, wParam, lParam);
    };
    EXPECT_EQ(pick(LB_SETSEL, TRUE, -1), LB_OKAY);
    EXPECT_EQ(pick(LB_GETSELCOUNT), 3);
    EXPECT_EQ(pick(LB_SETSEL, FALSE, 1), LB_OKAY);
    int items[3] = {-1, -1, -1};
    EXPECT_EQ(pick(LB_GETSELITEMS, 3, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[0], 0);  // "one"
    EXPECT_EQ(items[1], 2);  // "two"
    EXPECT_EQ(pick(LB_SETSEL, TRUE, 3), LB_ERR);
    EXPECT_EQ(pick(LB_SETCURSEL, 0), LB_ERR);

    HWND big =
        CreateWindow("listbox", "", WS_POPUP, 0, 0, 10, 5, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(big, nullptr);
    for (int i = 0; i < 32767; ++i) ASSERT_EQ(SendMessage(big, LB_ADDSTRING, 0, Str("x")), i);
    EXPECT_EQ(SendMessage(big, LB_ADDSTRING, 0, Str("one too many")), LB_ERRSPACE);
    EXPECT_EQ(SendMessage(big, LB_GETCOUNT, 0, 0), 32767);
    DestroyWindow(big);
  });
  session_.Enter();
  Run();
}

TEST_F(ListControlsTest, KeysMoveTheSelectionAndNotifyTheDialog) {
  const std::string sel = std::to_string(kFruitId) + ":" + std::to_string(LBN_SELCHANGE);
  // The list box has the focus first: Down selects the first string.
  session_.Press(Key::kDown).Then([&] {
    EXPECT_EQ(Fruit(LB_GETCURSEL), 0);
    EXPECT_EQ(told, std::vector<std::string>({sel}));
    EXPECT_EQ(session_.Region(3, 2, 13, 5),
              "apple       ▲\nbanana      █\nCherry      ░\nDate        ░\nElderberry  ▼");
  });
  session_.Press(Key::kEnd).Then([&] {
    EXPECT_EQ(Fruit(LB_GETCURSEL), 8);
    EXPECT_EQ(Fruit(LB_GETTOPINDEX), 4);  // the last string shown on the last row
  });
  // A letter finds the next string that begins with it, round from the top.
  session_.Type("c").Then([&] { EXPECT_EQ(Fruit(LB_GETCURSEL), 2); });
  session_.Press(Key::kPageDown).Then([&] { EXPECT_EQ(Fruit(LB_GETCURSEL), 6); });
  session_.Press(Key::kHome).Then([&] {
    EXPECT_EQ(Fruit(LB_GETCURSEL), 0);
    EXPECT_EQ(told.size(), 5u);
  });
  // Home again changes nothing and says nothing.
  session_.Press(Key::kHome).Then([&] { EXPECT_EQ(told.size(), 5u); });
  // In the multiple-selection box the caret starts on the first string, the arrows move it and
  // Space picks.
  session_.Tab().Press(Key::kDown).Type(" ").Then([&] {
    EXPECT_EQ(SendDlgItemMessage(box, kPickId, LB_GETSEL, 1, 0), 1);
    EXPECT_EQ(SendDlgItemMessage(box, kPickId, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_EQ(told.back(), std::to_string(kPickId) + ":" + std::to_string(LBN_SELCHANGE));
  });
  session_.Enter();
  Run();
}

TEST_F(ListControlsTest, TheMouseSelectsAStringAndScrollsWithTheBar) {
  // Strings on rows 2 to 6 from column 3; the bar in column 15.
  session_.Click(4, 3).Then([&] {
    EXPECT_EQ(Fruit(LB_GETCURSEL), 1);
    EXPECT_EQ(GetFocus(), GetDlgItem(box, kFruitId));
  });
  session_.Click(15, 6).Then([&] { EXPECT_EQ(Fruit(LB_GETTOPINDEX), 1); });  // the down arrow
  session_.Click(15, 5).Then([&] { EXPECT_EQ(Fruit(LB_GETTOPINDEX), 4); });  // page down
  session_.Click(15, 2).Then([&] {
    EXPECT_EQ(Fruit(LB_GETTOPINDEX), 3);
    EXPECT_EQ(Fruit(LB_GETCURSEL), 1);  // scrolling leaves the selection
    EXPECT_EQ(session_.Region(3, 2, 12, 1), "Date        ");
  });
  // The thumb, mid-track, dragged to the track's first cell.
  session_.Drag(15, 4, 15, 3).Then([&] { EXPECT_EQ(Fruit(LB_GETTOPINDEX), 0); });
  // A second click on the same string soon after is a double click.
  session_.Click(4, 5).Click(4, 5).Then([&] {
    EXPECT_EQ(Fruit(LB_GETCURSEL), 3);
    const std::vector<std::string> last(told.end() - 2, told.end());
    EXPECT_EQ(last, std::vector<std::string>(
                        {std::to_string(kFruitId) + ":" + std::to_string(LBN_SELCHANGE),
                         std::to_string(kFruitId) + ":" + std::to_string(LBN_DBLCLK)}));
  });
  // A click on a string of the multiple-selection box picks it, a second one drops it.
  session_.Click(22, 2).Click(22, 3).Click(22, 2).Then([&] {
    EXPECT_EQ(SendDlgItemMessage(box, kPickId, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessage(box, kPickId, LB_GETSEL, 1, 0), 1);  // "two", on row 3
  });
  session_.Enter();
  Run();
}

TEST_F(ListControlsTest, AScrollBarControlAsksItsParentAndMovesWhenItIsSet) {
  // Row 8, columns 2 to 21: the arrows at both ends, the thumb at 10 of 0 to 20 mid-track.
  const int y = 8;
  session_.Then([&] {
    EXPECT_EQ(session_.Region(2, y, 20, 1), "←░░░░░░░░█░░░░░░░░░→");
    int low = -1, high = -1;
    EXPECT_TRUE(GetScrollRange(GetDlgItem(box, kLevelId), SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 20);
  });
  session_.Click(2, y).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:0:0", "H:8:0"}));  // SB_LINEUP, SB_ENDSCROLL
    EXPECT_EQ(GetScrollPos(GetDlgItem(box, kLevelId), SB_CTL), 9);
    told.clear();
  });
  session_.Click(20, y).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:3:0", "H:8:0"}));  // SB_PAGEDOWN
    EXPECT_EQ(GetScrollPos(GetDlgItem(box, kLevelId), SB_CTL), 14);
    told.clear();
  });
  // The thumb (cell 1 + 14 * 17 / 20 = 12, column 14) dragged to the track's last cell.
  session_.Drag(14, y, 20, y).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:5:20", "H:4:20", "H:8:0"}));
    EXPECT_EQ(session_.Region(2, y, 20, 1), "←░░░░░░░░░░░░░░░░░█→");
    told.clear();
  });
  // Keys for the bar the click gave the focus: the code alone.
  session_.Press(Key::kHome).Press(Key::kLeft).Then([&] {
    EXPECT_EQ(GetFocus(), GetDlgItem(box, kLevelId));
    EXPECT_EQ(focusNotes, 2);  // the sorted box had it first, then gave it up
    EXPECT_EQ(told, std::vector<std::string>({"H:6:0", "H:0:0"}));
    EXPECT_EQ(GetScrollPos(GetDlgItem(box, kLevelId), SB_CTL), 0);
    // The vertical control has the empty range a new control has: no thumb, and the messages
    // that would move it clamp to it.
    HWND depth = GetDlgItem(box, kDepthId);
    EXPECT_EQ(SetScrollPos(depth, SB_CTL, 5, TRUE), 0);
    EXPECT_EQ(GetScrollPos(depth, SB_CTL), 0);
    EXPECT_EQ(session_.Region(38, 1, 1, 5), "▲\n░\n░\n░\n▼");
    // A negative position comes back signed from both calls, as a window's own bar gives it.
    SetScrollRange(depth, SB_CTL, -10, 10, FALSE);
    SetScrollPos(depth, SB_CTL, -5, FALSE);
    EXPECT_EQ(GetScrollPos(depth, SB_CTL), -5);
    EXPECT_EQ(SetScrollPos(depth, SB_CTL, 0, FALSE), -5);
  });
  session_.Enter();
  Run();
}

// A held arrow repeats after 200 ms, then every 50, while the pointer stays on it; a held track
// repeats until the thumb comes to the pointer; the thumb follows the held pointer, with the
// capture, also off the bar.
TEST_F(ListControlsTest, AHeldScrollBarRepeatsAndItsThumbTracksThePointer) {
  const int y = 8;  // the bar on row 8, columns 2 to 21, at 10 of 0 to 20
  const auto pos = [] { return GetScrollPos(GetDlgItem(box, kLevelId), SB_CTL); };
  session_.MouseDown(2, y).Wait(199).Then([&] { EXPECT_EQ(told.size(), 1u) << "the press"; });
  session_.Wait(1).Then([&] { EXPECT_EQ(told.size(), 2u) << "the first delay"; });
  session_.Wait(100).Then([&] { EXPECT_EQ(told.size(), 4u) << "then the repeat rate"; });
  // Off the arrow it pauses, and goes on when the pointer comes back.
  session_.MouseMove(6, y, 0).Wait(300).MouseMove(2, y, 0).Wait(50).MouseUp(2, y).Then([&] {
    std::vector<std::string> expected(5, "H:0:0");
    expected.push_back("H:8:0");
    EXPECT_EQ(told, expected);
    EXPECT_EQ(pos(), 5);
    told.clear();
  });
  // The track beyond the thumb at column 7, held at column 14: 10 at the press, 15 at 200 ms,
  // which brings the thumb past the pointer, and nothing after.
  session_.MouseDown(14, y).Wait(1000).MouseUp(14, y).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:3:0", "H:3:0", "H:8:0"}));
    EXPECT_EQ(pos(), 15);
    told.clear();
  });
  // The thumb, at column 15, held and moved: the position under the pointer at each move.
  session_.MouseDown(15, y).MouseMove(10, y + 1, 0).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:5:8"}));
  });
  session_.MouseMove(5, y, 0).MouseUp(5, y).Then([&] {
    EXPECT_EQ(told, std::vector<std::string>({"H:5:8", "H:5:2", "H:4:2", "H:8:0"}));
    EXPECT_EQ(pos(), 2);
  });
  // The list box's own bar, in column 15 from row 2: its arrow repeats, its thumb scrolls the
  // strings before the release.
  session_.MouseDown(15, 6).Wait(250).MouseUp(15, 6).Then(
      [&] { EXPECT_EQ(Fruit(LB_GETTOPINDEX), 3); });
  session_.MouseDown(15, 4).MouseMove(15, 3, 0).Then([&] { EXPECT_EQ(Fruit(LB_GETTOPINDEX), 0); });
  session_.MouseUp(15, 3);
  session_.Enter();
  Run();
}

LRESULT Combo(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessage(box, static_cast<int>(id), message, wParam, lParam);
}

std::string ItemText(UINT id) {
  char text[64] = "";
  GetDlgItemText(box, static_cast<int>(id), text, sizeof text);
  return text;
}

std::string Told(UINT id, int code) {
  return std::to_string(id) + ":" + std::to_string(code);
}

// The dropped list of a combo box: the one visible top-level window besides the dialog.
HWND DroppedList() {
  for (const auto& [number, w] : platform::user::S().windows)
    if (w->handle != box && !w->IsChild() && IsWindowVisible(w->handle)) return w->handle;
  return nullptr;
}

TEST_F(ListControlsTest, ComboBoxMessagesGoToTheListAndShowTheChoice) {
  session_.Then([] {
    EXPECT_EQ(Combo(kSimpleId, CB_GETCOUNT), 3);
    char text[16] = "";
    EXPECT_EQ(Combo(kSimpleId, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "blue");  // sorted
    EXPECT_EQ(Combo(kSimpleId, CB_SETCURSEL, 2), 2);
    EXPECT_EQ(ItemText(kSimpleId), "red");
    EXPECT_EQ(Combo(kSimpleId, CB_SETCURSEL, 3), CB_ERR);
    EXPECT_EQ(Combo(kSimpleId, CB_GETLBTEXTLEN, 3), CB_ERR);
    EXPECT_EQ(Combo(kSimpleId, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Str("GREEN")), 1);
    EXPECT_EQ(Combo(kDropId, CB_SELECTSTRING, static_cast<WPARAM>(-1), Str("t")), 1);  // "two"
    EXPECT_EQ(ItemText(kDropId), "two");
    EXPECT_EQ(Combo(kChoiceId, CB_SETCURSEL, 3), 3);
    EXPECT_EQ(ItemText(kChoiceId), "delta");               // a drop-down list's text is its choice
    EXPECT_EQ(Combo(kChoiceId, CB_LIMITTEXT, 5), CB_ERR);  // it has no field to limit
    EXPECT_EQ(Combo(kDropId, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_TRUE(told.empty());

    EXPECT_EQ(Combo(kChoiceId, CB_SHOWDROPDOWN, TRUE), TRUE);
    EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), TRUE);
    EXPECT_EQ(told, std::vector<std::string>({Told(kChoiceId, CBN_DROPDOWN)}));
    // Seven rows below the box's row, past the dialog's last.
    HWND list = DroppedList();
    ASSERT_NE(list, nullptr);
    RECT listRect, dialogRect, comboRect;
    GetWindowRect(list, &listRect);
    GetWindowRect(box, &dialogRect);
    GetWindowRect(GetDlgItem(box, kChoiceId), &comboRect);
    EXPECT_EQ(comboRect.bottom - comboRect.top, 1);  // the box itself is one row
    EXPECT_EQ(listRect.top, comboRect.bottom);
    EXPECT_EQ(listRect.bottom - listRect.top, 7);
    EXPECT_GT(listRect.bottom, dialogRect.bottom);
    Combo(kChoiceId, CB_SHOWDROPDOWN, FALSE);
    EXPECT_EQ(told.back(), Told(kChoiceId, CBN_CLOSEUP));
    EXPECT_FALSE(IsWindowVisible(list));

    EXPECT_EQ(Combo(kDropId, CB_RESETCONTENT), CB_OKAY);
    EXPECT_EQ(ItemText(kDropId), "");
    EXPECT_EQ(Combo(kDropId, CB_GETCURSEL), CB_ERR);
    EXPECT_EQ(Combo(kDropId, WM_USER + 5, 1, 1), 0);  // unknown: the default procedure's
  });
  session_.Enter();
  Run();
}

// Moved and sized, a drop-down box keeps its one row and takes the height for its list; a simple
// box's field takes the focus and the characters sent to the box.
TEST_F(ListControlsTest, ABoxMovedKeepsItsRowAndABoxsFieldTakesWhatIsSentToIt) {
  session_.Then([] {
    HWND drop = GetDlgItem(box, kDropId);
    RECT r;
    for (int height : {10, 0}) {
      MoveWindow(drop, 20, 10, 16, height, TRUE);
      GetWindowRect(drop, &r);
      EXPECT_EQ(r.bottom - r.top, 1) << height;
      EXPECT_EQ(r.right - r.left, 16) << height;
    }
    Combo(kDropId, CB_SHOWDROPDOWN, TRUE);
    GetWindowRect(DroppedList(), &r);
    EXPECT_EQ(r.bottom - r.top, 9);  // from the height 10: the row is the field's
    EXPECT_EQ(r.right - r.left, 16);
    Combo(kDropId, CB_SHOWDROPDOWN, FALSE);

    HWND simple = GetDlgItem(box, kSimpleId);
    SendMessage(simple, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetParent(GetFocus()), simple);
    SendMessage(simple, WM_CHAR, 'x', 0);
    EXPECT_EQ(ItemText(kSimpleId), "x");
  });
  session_.Enter();
  Run();
}

TEST_F(ListControlsTest, ADropDownComboTakesTypingArrowsF4AndAltDown) {
  // Tab: the multiple box, the level bar, the simple combo's field, the drop-down's field.
  session_.Tab().Tab().Tab().Tab().Type("fi").Then([] {
    EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(box, kDropId));
    EXPECT_EQ(ItemText(kDropId), "fi");
    EXPECT_EQ(told, std::vector<std::string>(
                        {Told(kDropId, CBN_EDITUPDATE), Told(kDropId, CBN_EDITCHANGE),
                         Told(kDropId, CBN_EDITUPDATE), Told(kDropId, CBN_EDITCHANGE)}));
    told.clear();
  });
  // Down chooses the first string; the field shows it once the parent has heard of it.
  session_.Press(Key::kDown).Then([] {
    EXPECT_EQ(ItemText(kDropId), "one");
    EXPECT_EQ(shownAtSelChange, "fi");
    EXPECT_EQ(told, std::vector<std::string>({Told(kDropId, CBN_SELCHANGE)}));
    told.clear();
  });
  // F4 drops the list below the field; Down moves on in it; Enter closes it, ending nothing.
  session_.Press(Key::kF4).Then([&] {
    EXPECT_EQ(Combo(kDropId, CB_GETDROPPEDSTATE), TRUE);
    // The border on row 11, then "one", "two" and "three": the box is not sorted.
    EXPECT_EQ(session_.Region(21, 12, 5, 3), "one  \ntwo  \nthree") << session_.Screen();
  });
  session_.Press(Key::kDown).Enter().Then([] {
    EXPECT_EQ(ItemText(kDropId), "two");
    EXPECT_EQ(Combo(kDropId, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(told,
              std::vector<std::string>({Told(kDropId, CBN_DROPDOWN), Told(kDropId, CBN_SELCHANGE),
                                        Told(kDropId, CBN_CLOSEUP)}));
    told.clear();
  });
  // Alt+Down opens it, Escape closes it: neither reaches the dialog.
  session_.Press(Key::kDown, platform::testing::kAlt).Escape().Then([] {
    EXPECT_EQ(told,
              std::vector<std::string>({Told(kDropId, CBN_DROPDOWN), Told(kDropId, CBN_CLOSEUP)}));
    told.clear();
  });
  session_.Enter();
  EXPECT_EQ(Run(), 1);
}

TEST_F(ListControlsTest, ADropDownListChoosesByLetterAndByTheMouse) {
  // The box's row is 16 from column 36; a click on it drops the list, rows 17 to 23: the
  // border, then "alpha" on row 18.
  session_.Click(38, 16).Then([&] {
    EXPECT_EQ(GetFocus(), GetDlgItem(box, kChoiceId));
    EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), TRUE);
    EXPECT_EQ(session_.Region(37, 18, 5, 1), "alpha") << session_.Screen();
  });
  session_.Click(38, 20).Then([] {  // "gamma"
    EXPECT_EQ(ItemText(kChoiceId), "gamma");
    EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(told, std::vector<std::string>({Told(kChoiceId, CBN_DROPDOWN),
                                              Told(kChoiceId, CBN_SELCHANGE),
                                              Told(kChoiceId, CBN_CLOSEUP)}));
    told.clear();
  });
  // A click in a simple combo box's list chooses and gives the box's field the focus.
  session_.Click(4, 13).Then([] {
    EXPECT_EQ(ItemText(kSimpleId), "green");
    EXPECT_EQ(shownAtSelChange, "");
    EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(box, kSimpleId));
    EXPECT_EQ(told, std::vector<std::string>({Told(kSimpleId, CBN_SELCHANGE)}));
    told.clear();
    SetFocus(GetDlgItem(box, kChoiceId));
  });
  session_.Type("e").Then([] { EXPECT_EQ(ItemText(kChoiceId), "epsilon"); });
  session_.Type("e").Then([] { EXPECT_EQ(ItemText(kChoiceId), "eta"); });
  session_.Press(Key::kHome).Then([] { EXPECT_EQ(ItemText(kChoiceId), "alpha"); });
  session_.Press(Key::kEnd).Then([&] {
    EXPECT_EQ(ItemText(kChoiceId), "theta");
    EXPECT_EQ(session_.Region(36, 16, 12, 1), "theta      ▼");
  });
  // A press anywhere else takes a dropped list away (here on the box's empty part: at 2, 18
  // stands the Done button, which would end the box before the check).
  session_.Press(Key::kF4).Click(60, 10).Then(
      [] { EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), FALSE); });
  session_.Enter();
  Run();
}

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

}  // namespace
}  // namespace user_test
