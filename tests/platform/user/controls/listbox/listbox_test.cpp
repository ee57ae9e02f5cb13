// List boxes: their messages, and what the keys and the mouse make of them in a dialog.
#include <gtest/gtest.h>

#include <string>

#include "controls/list_dialog.h"

namespace user_test {
namespace {

using platform::display::Key;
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

}  // namespace
}  // namespace user_test
