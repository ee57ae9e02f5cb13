// A list box's selection of many strings: extended selection by keys and clicks with Shift and
// Ctrl, the messages on the selection, the anchor and the caret, a box that selects nothing, and
// the place of a string.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kCtrl;
using platform::testing::kShift;
using platform::testing::Session;

// Counts since the latest MakeList, which sets it back to 0.
int selectionChanges = 0;

// The notification code is in the high word of lParam, and the id in wParam is not checked because
// the parent has a single child.
LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(lParam) == LBN_SELCHANGE) ++selectionChanges;
  return DefWindowProc(window, message, wParam, lParam);
}

// A window at the screen's top left holding a list box of six strings, "a" to "f", on rows 0 to
// 5 from column 0, with the focus.
class ListSelectionTest : public ::testing::Test {
 protected:
  // May be called again within a test, as SelectionMessagesByKindOfBox does for each style. The
  // result of RegisterClass is not checked, so registering the same name again does not stop it.
  // Both handles are overwritten, so the caller destroys the earlier parent first.
  HWND MakeList(DWORD style) {
    selectionChanges = 0;
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "ListParent";
    RegisterClass(&wc);
    parent_ = CreateWindow("ListParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 10, nullptr, nullptr,
                           nullptr, nullptr);
    // LBS_NOTIFY is what makes the box report LBN_SELCHANGE to ParentProc; without it
    // selectionChanges would stay 0. Eight rows hold the six strings without scrolling, so without
    // a border a string's index is also its screen row.
    list_ = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | style, 0, 0, 10, 8,
                         parent_, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    for (const char* text : {"a", "b", "c", "d", "e", "f"})
      SendMessage(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SetFocus(list_);
    return list_;
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessage(list_, message, wParam, lParam);
  }
  // An empty result means either that nothing is selected or that the box refused the message, as
  // a single-selection box does with a negative count. Eight slots are enough for the six strings
  // of MakeList, but not for a longer selection.
  std::vector<int> Selected() {
    int items[8];
    const LRESULT n = Send(LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items));
    return n < 0 ? std::vector<int>{} : std::vector<int>(items, items + n);
  }
  // Runs the program's loop over the script so far.
  void Run() {
    // The quit goes in as the script's last step, so everything queued before it is handled first;
    // GetMessage then returns 0 and ends the loop.
    session_.Then([] { PostQuitMessage(0); });
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }

  Session session_;
  HWND parent_ = nullptr, list_ = nullptr;
};

TEST_F(ListSelectionTest, ExtendedSelectionFollowsShiftAndCtrlWithKeysAndClicks) {
  MakeList(LBS_EXTENDEDSEL);
  // Each step starts from the state the one before it left, so their order matters. The numbers
  // are the state after the input, and changes is the running total of notifications, not the
  // count for that step.
  struct Step {
    const char* what;
    std::function<void(Session&)> input;
    std::vector<int> selected;
    int caret, anchor, changes;
  };
  // Plain and Ctrl input moves the anchor along with the caret, while Shift leaves it. With the
  // anchor at 1, Shift+Down twice gives 1 to 3, and Shift+click on row 0 replaces that with 0 to
  // 1.
  const Step steps[] = {
      {"a click selects one string", [](Session& s) { s.Click(1, 1); }, {1}, 1, 1, 1},
      {"Shift+Down twice extends from the anchor",
       [](Session& s) { s.Press(Key::kDown, kShift).Press(Key::kDown, kShift); },
       {1, 2, 3},
       3,
       1,
       3},
      {"Shift+click above the anchor takes the range there instead",
       [](Session& s) { s.MouseDown(1, 0, 0, kShift).MouseUp(1, 0, 0, kShift); },
       {0, 1},
       0,
       1,
       4},
      {"Ctrl+click adds a string and moves the anchor",
       [](Session& s) { s.MouseDown(1, 4, 0, kCtrl).MouseUp(1, 4, 0, kCtrl); },
       {0, 1, 4},
       4,
       4,
       5},
      {"Ctrl+click again, no double click, drops it",
       [](Session& s) {
         // The step before pressed the same cell, so the script waits one millisecond past the
         // double-click time to make this a separate click.
         s.Wait(static_cast<int>(GetDoubleClickTime()) + 1);
         s.MouseDown(1, 4, 0, kCtrl).MouseUp(1, 4, 0, kCtrl);
       },
       {0, 1},
       4,
       4,
       6},
      {"Ctrl+Down moves the caret and the anchor, not the selection",
       [](Session& s) { s.Press(Key::kDown, kCtrl); },
       {0, 1},
       5,
       5,
       6},
      {"Space selects the caret's string alone", [](Session& s) { s.Type(" "); }, {5}, 5, 5, 7},
      {"Shift+Home takes everything up to the anchor",
       [](Session& s) { s.Press(Key::kHome, kShift); },
       {0, 1, 2, 3, 4, 5},
       0,
       5,
       8},
      {"Up at the top selects the caret's string alone",
       [](Session& s) { s.Press(Key::kUp); },
       {0},
       0,
       0,
       9},
      {"Up again tells nothing", [](Session& s) { s.Press(Key::kUp); }, {0}, 0, 0, 9},
  };
  for (const Step& step : steps) {
    step.input(session_);
    // The check is queued right behind its input and runs later, inside Run. It captures by
    // reference, so steps must stay alive until Run returns.
    session_.Then([&] {
      SCOPED_TRACE(step.what);
      EXPECT_EQ(Selected(), step.selected);
      EXPECT_EQ(Send(LB_GETSELCOUNT), static_cast<LRESULT>(step.selected.size()));
      EXPECT_EQ(Send(LB_GETCARETINDEX), step.caret);
      EXPECT_EQ(Send(LB_GETANCHORINDEX), step.anchor);
      EXPECT_EQ(selectionChanges, step.changes);
    });
  }
  Run();
}

// Without an anchor, Shift extends from the caret's string, the first where there is no caret.
TEST_F(ListSelectionTest, ShiftWithoutAnAnchorExtendsFromTheCaret) {
  MakeList(LBS_EXTENDEDSEL);
  session_.MouseDown(1, 2, 0, kShift).MouseUp(1, 2, 0, kShift).Then([this] {
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Send(LB_GETANCHORINDEX), 0);
    // An index of -1 removes the anchor. With the caret then put on 4, Shift+Down moves it to 5,
    // selects 4 and 5 in place of the earlier range, and makes 4 the anchor.
    Send(LB_SETANCHORINDEX, static_cast<WPARAM>(-1));
    Send(LB_SETCARETINDEX, 4);
  });
  session_.Press(Key::kDown, kShift).Then([this] {
    EXPECT_EQ(Selected(), (std::vector<int>{4, 5}));
    EXPECT_EQ(Send(LB_GETANCHORINDEX), 4);
  });
  Run();
}

TEST_F(ListSelectionTest, SelectionMessagesByKindOfBox) {
  // The cases of a box run in order on the same window, so a result can depend on the messages
  // before it.
  struct Case {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
  };
  struct Box {
    DWORD style;
    std::vector<Case> cases;
    // For the single-selection box this is empty although string 2 is selected, because Selected()
    // turns the refused LB_GETSELITEMS into an empty list.
    std::vector<int> selected;  // after the cases
  };
  // LB_SELITEMRANGE takes one end in each word of lParam, in either order. In the extended box, 4
  // and 2 select 2 to 4, then 5 to 40 is cut to string 5, dropping 3 leaves 2, 4, 5, and LB_SETSEL
  // adds 0. The ranges leave the anchor unset; LB_SETSEL on one string moves it when selecting,
  // not when letting go.
  const Box boxes[] = {
      {LBS_EXTENDEDSEL,
       {{"an extended box counts its selection", LB_GETSELCOUNT, 0, 0, 0},
        {"a range, given backwards", LB_SELITEMRANGE, TRUE, MAKELONG(4, 2), LB_OKAY},
        {"counted", LB_GETSELCOUNT, 0, 0, 3},
        {"a range reaching past the end", LB_SELITEMRANGE, TRUE, MAKELONG(5, 40), LB_OKAY},
        {"part of it dropped", LB_SELITEMRANGE, FALSE, MAKELONG(3, 3), LB_OKAY},
        {"no anchor yet", LB_GETANCHORINDEX, 0, 0, -1},
        {"the anchor set", LB_SETANCHORINDEX, 1, 0, LB_OKAY},
        {"and read", LB_GETANCHORINDEX, 0, 0, 1},
        {"an anchor past the end", LB_SETANCHORINDEX, 6, 0, LB_ERR},
        {"the caret set", LB_SETCARETINDEX, 3, FALSE, LB_OKAY},
        {"and read", LB_GETCARETINDEX, 0, 0, 3},
        {"a caret past the end", LB_SETCARETINDEX, 6, FALSE, LB_ERR},
        {"a selection sets the anchor", LB_SETSEL, TRUE, 0, LB_OKAY},
        {"there", LB_GETANCHORINDEX, 0, 0, 0}},
       {0, 2, 4, 5}},
      {LBS_MULTIPLESEL,
       {{"a range in a multiple box", LB_SELITEMRANGE, TRUE, MAKELONG(0, 1), LB_OKAY},
        {"counted", LB_GETSELCOUNT, 0, 0, 2},
        {"one selected", LB_SETSEL, TRUE, 3, LB_OKAY},
        {"is the anchor", LB_GETANCHORINDEX, 0, 0, 3},
        {"one let go", LB_SETSEL, FALSE, 1, LB_OKAY},
        {"leaves the anchor", LB_GETANCHORINDEX, 0, 0, 3},
        {"all selected", LB_SETSEL, TRUE, -1, LB_OKAY},
        {"leave no anchor", LB_GETANCHORINDEX, 0, 0, -1},
        {"all let go", LB_SETSEL, FALSE, -1, LB_OKAY}},
       {}},
      {0,
       {{"no range in a single box", LB_SELITEMRANGE, TRUE, MAKELONG(0, 1), LB_ERR},
        {"nor a count", LB_GETSELCOUNT, 0, 0, LB_ERR},
        {"selected", LB_SETCURSEL, 2, 0, 2},
        {"the caret moves the view only", LB_SETCARETINDEX, 4, FALSE, LB_OKAY},
        {"the selection stays", LB_GETCURSEL, 0, 0, 2}},
       {}},
      {LBS_NOSEL | LBS_MULTIPLESEL,
       {{"nothing selects in a box of no selection", LB_SETSEL, TRUE, 1, LB_ERR},
        {"no count", LB_GETSELCOUNT, 0, 0, LB_ERR},
        {"no range", LB_SELITEMRANGE, TRUE, MAKELONG(0, 1), LB_ERR},
        {"no single selection", LB_SETCURSEL, 1, 0, LB_ERR},
        {"none to read", LB_GETCURSEL, 0, 0, LB_ERR},
        {"none of a string", LB_GETSEL, 1, 0, 0},
        {"the caret still moves", LB_SETCARETINDEX, 2, FALSE, LB_OKAY},
        {"to there", LB_GETCARETINDEX, 0, 0, 2}},
       {}},
  };
  for (const Box& box : boxes) {
    MakeList(box.style);
    for (const Case& c : box.cases)
      EXPECT_EQ(Send(c.message, c.wParam, c.lParam), c.result) << c.what;
    EXPECT_EQ(Selected(), box.selected) << "style " << box.style;
    // Destroying the parent takes the list box with it, so the next style starts from a new box
    // with no selection, anchor or old strings.
    DestroyWindow(parent_);
  }
}

TEST_F(ListSelectionTest, ABoxOfNoSelectionMovesItsCaretAndSelectsNothing) {
  MakeList(LBS_NOSEL);
  // The click puts the caret on string 2 and Down takes it to 3, so both kinds of input are seen
  // to move it while the selection messages still report nothing.
  session_.Click(1, 2).Press(Key::kDown).Then([&] {
    EXPECT_EQ(Send(LB_GETCARETINDEX), 3);
    EXPECT_EQ(Send(LB_GETCURSEL), LB_ERR);
    EXPECT_EQ(Send(LB_GETSEL, 3), 0);
    EXPECT_EQ(selectionChanges, 0);
    // Drawn without a highlight: the caret's row is only underlined.
    EXPECT_EQ(session_.CellAt(0, 3).attr & platform::display::kReverse, 0);
  });
  Run();
}

TEST_F(ListSelectionTest, TheRectangleOfAStringInTheClientArea) {
  MakeList(WS_BORDER | WS_VSCROLL);
  // With the six from MakeList this makes 16 strings, indexes 0 to 15, more than the six rows
  // inside the border, so the box can scroll to top index 2.
  for (int i = 0; i < 10; ++i) Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("more"));
  Send(LB_SETTOPINDEX, 2);
  RECT rect{};
  // Inside the border, left of the bar; a string scrolled away lies above the rows shown.
  EXPECT_EQ(Send(LB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&rect)), LB_OKAY);
  RECT client{};
  GetClientRect(list_, &client);
  POINT corner{0, 0};
  // The rectangles are in client coordinates. Adding the client area's screen origin turns them
  // into screen cells, so the numbers below count from the screen's corner, where the parent
  // stands.
  ClientToScreen(list_, &corner);
  EXPECT_EQ(rect.left + corner.x, 1);
  EXPECT_EQ(rect.right + corner.x, 8);  // the border in column 9, the bar in 8
  // Row 1 is the first inside the border and shows string 2, so string 3 is on row 1 + (3 - 2) =
  // 2. String 0, two above the top, comes out at 1 + (0 - 2) = -1.
  EXPECT_EQ(rect.top + corner.y, 2);
  EXPECT_EQ(rect.bottom - rect.top, 1);
  EXPECT_EQ(Send(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect)), LB_OKAY);
  EXPECT_EQ(rect.top + corner.y, -1);
  // Index 16 is the first one past the end. The call after it has a valid index but a null
  // rectangle, which is refused in the same way.
  EXPECT_EQ(Send(LB_GETITEMRECT, 16, reinterpret_cast<LPARAM>(&rect)), LB_ERR);
  EXPECT_EQ(Send(LB_GETITEMRECT, 1, 0), LB_ERR);
}

}  // namespace
}  // namespace user_test
