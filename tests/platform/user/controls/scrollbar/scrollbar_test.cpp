// Scroll bar controls: what they ask their parent, and how they move when held.
#include <gtest/gtest.h>

#include <string>

#include "controls/list_dialog.h"

namespace user_test {
namespace {

using platform::display::Key;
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

}  // namespace
}  // namespace user_test
