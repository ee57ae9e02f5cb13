// Combo boxes: their messages, and what the keys and the mouse make of them in a dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/list_dialog.h"
#include "user/state.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;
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
  for (const auto& [number, w] : platform::user::WindowSystem().windows)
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

// The field starts at the box's first cell: across the whole box of a simple one, short of the
// arrow of a drop-down one; also in a simple box of its own, before it is first shown and sized.
TEST_F(ListControlsTest, ABoxsFieldStandsAtItsFirstCell) {
  session_.Then([] {
    HWND alone =
        CreateWindow("combobox", "", CBS_SIMPLE, 4, 3, 12, 6, nullptr, nullptr, nullptr, nullptr);
    struct Case {
      HWND combo;
      int arrow;
    } cases[] = {{GetDlgItem(box, kSimpleId), 0}, {GetDlgItem(box, kDropId), 1}, {alone, 0}};
    for (const Case& c : cases) {
      HWND field = GetWindow(c.combo, GW_CHILD);
      ASSERT_NE(field, nullptr) << c.combo;
      char name[8] = "";
      GetClassName(field, name, sizeof name);
      ASSERT_STRCASEEQ(name, "edit") << c.combo;
      RECT boxRect, fieldRect;
      GetClientRect(c.combo, &boxRect);
      GetWindowRect(field, &fieldRect);
      POINT corner{fieldRect.left, fieldRect.top};
      ScreenToClient(c.combo, &corner);
      EXPECT_EQ(corner.x, 0) << c.combo;
      EXPECT_EQ(corner.y, 0) << c.combo;
      EXPECT_EQ(fieldRect.bottom - fieldRect.top, 1) << c.combo;
      EXPECT_EQ(fieldRect.right - fieldRect.left, boxRect.right - c.arrow) << c.combo;
    }
    DestroyWindow(alone);
  });
  session_.Enter();
  Run();
}

TEST_F(ListControlsTest, ADropDownComboTakesTypingArrowsF4AndAltDown) {
  // Tab: the multiple box, the level bar, the simple combo's field, the drop-down's field. A box
  // the focus leaves says its choice is not made, dropped or not.
  session_.Tab().Tab().Tab().Tab().Type("fi").Then([] {
    EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(box, kDropId));
    EXPECT_EQ(ItemText(kDropId), "fi");
    EXPECT_EQ(told, std::vector<std::string>(
                        {Told(kSimpleId, CBN_SELENDCANCEL), Told(kDropId, CBN_EDITUPDATE),
                         Told(kDropId, CBN_EDITCHANGE), Told(kDropId, CBN_EDITUPDATE),
                         Told(kDropId, CBN_EDITCHANGE)}));
    told.clear();
  });
  // Down chooses the first string; the field shows it once the parent has heard of it.
  session_.Press(Key::kDown).Then([] {
    EXPECT_EQ(ItemText(kDropId), "one");
    EXPECT_EQ(shownAtSelChange, "fi");
    EXPECT_EQ(told, std::vector<std::string>({Told(kDropId, CBN_SELCHANGE)}));
    told.clear();
  });
  // F4 drops the list below the field; Down moves on in it; Enter closes it, ending nothing and
  // saying the choice is made.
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
                                        Told(kDropId, CBN_SELENDOK), Told(kDropId, CBN_CLOSEUP)}));
    told.clear();
  });
  // Alt+Down opens it, Escape closes it: neither reaches the dialog.
  session_.Press(Key::kDown, platform::testing::kAlt).Escape().Then([] {
    EXPECT_EQ(told, std::vector<std::string>({Told(kDropId, CBN_DROPDOWN),
                                              Told(kDropId, CBN_SELENDCANCEL),
                                              Told(kDropId, CBN_CLOSEUP)}));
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
  // The list is gone before the parent hears of the choice.
  session_.Click(38, 20).Then([] {  // "gamma"
    EXPECT_EQ(ItemText(kChoiceId), "gamma");
    EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), FALSE);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(told, std::vector<std::string>(
                        {Told(kChoiceId, CBN_DROPDOWN), Told(kChoiceId, CBN_SELENDOK),
                         Told(kChoiceId, CBN_CLOSEUP), Told(kChoiceId, CBN_SELCHANGE)}));
    told.clear();
  });
  // A click in a simple combo box's list chooses and gives the box's field the focus.
  session_.Click(4, 13).Then([] {
    EXPECT_EQ(ItemText(kSimpleId), "green");
    EXPECT_EQ(shownAtSelChange, "");
    EXPECT_EQ(GetParent(GetFocus()), GetDlgItem(box, kSimpleId));
    EXPECT_EQ(told, std::vector<std::string>({Told(kChoiceId, CBN_SELENDCANCEL),
                                              Told(kSimpleId, CBN_SELENDOK),
                                              Told(kSimpleId, CBN_SELCHANGE)}));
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

// Each way a dropped list closes, from "beta" moved to "gamma" by Down: only Enter says the choice
// is made, but the keys and the focus leaving keep it; a press outside the list, on the Done
// button or on the box itself, puts "beta" back and reaches nothing under it.
TEST_F(ListControlsTest, EachWayADroppedListClosesAndWhatItKeeps) {
  using platform::testing::kAlt;
  struct Case {
    const char* label;
    std::function<void(Session&)> close;
    int ending;
    const char* kept;
  };
  const Case cases[] = {
      {"Enter", [](Session& s) { s.Enter(); }, CBN_SELENDOK, "gamma"},
      {"Escape", [](Session& s) { s.Escape(); }, CBN_SELENDCANCEL, "gamma"},
      {"F4", [](Session& s) { s.Press(Key::kF4); }, CBN_SELENDCANCEL, "gamma"},
      {"Alt+Up", [](Session& s) { s.Press(Key::kUp, kAlt); }, CBN_SELENDCANCEL, "gamma"},
      {"Alt+Down", [](Session& s) { s.Press(Key::kDown, kAlt); }, CBN_SELENDCANCEL, "gamma"},
      {"Tab", [](Session& s) { s.Tab(); }, CBN_SELENDCANCEL, "gamma"},
      {"a press on Done", [](Session& s) { s.Click(2, 18); }, CBN_SELENDCANCEL, "beta"},
      {"a press on the box", [](Session& s) { s.Click(38, 16); }, CBN_SELENDCANCEL, "beta"},
  };
  bool dialogLasted = false;
  for (const Case& c : cases) {
    session_.Then([] { Combo(kChoiceId, CB_SETCURSEL, 1); });
    session_.Click(38, 16).Press(Key::kDown).Then([&] {
      HWND list = DroppedList();
      ASSERT_NE(list, nullptr) << c.label;
      EXPECT_EQ(GetCapture(), list) << c.label << ": the list holds the mouse";
      told.clear();
    });
    c.close(session_);
    session_.Then([&] {
      EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), FALSE) << c.label;
      EXPECT_EQ(GetCapture(), nullptr) << c.label;
      EXPECT_EQ(ItemText(kChoiceId), c.kept) << c.label;
      EXPECT_EQ(told,
                std::vector<std::string>({Told(kChoiceId, c.ending), Told(kChoiceId, CBN_CLOSEUP)}))
          << c.label;
      dialogLasted = true;
    });
  }
  session_.Click(2, 18);  // the list closed, Done takes a press again
  EXPECT_EQ(Run(), 1);
  EXPECT_TRUE(dialogLasted);
}

// Nothing waits in a loop of its own while a list is dropped: the dialog's clock ticks on.
int comboTicks = 0;
void CALLBACK ComboTick(HWND, UINT, UINT_PTR, DWORD) {
  ++comboTicks;
}

TEST_F(ListControlsTest, AClockTicksWhileAListIsDropped) {
  comboTicks = 0;
  session_.Then([] { SetTimer(nullptr, 0, 1000, ComboTick); }).Click(38, 16).Wait(3000).Then([] {
    EXPECT_EQ(Combo(kChoiceId, CB_GETDROPPEDSTATE), TRUE);
    EXPECT_EQ(comboTicks, 3);
  });
  session_.Escape().Click(2, 18);
  EXPECT_EQ(Run(), 1);
}

TEST(ComboBoxDroppedRect, AComboBoxSaysWhereItsListDrops) {
  Session session;
  HWND combo = CreateWindow("combobox", "", WS_POPUP | WS_VISIBLE | CBS_DROPDOWNLIST, 2, 3, 12, 6,
                            nullptr, nullptr, nullptr, nullptr);
  HWND simple = CreateWindow("combobox", "", WS_POPUP | WS_VISIBLE | CBS_SIMPLE, 20, 3, 12, 6,
                             nullptr, nullptr, nullptr, nullptr);
  RECT rect{}, box{};
  GetWindowRect(combo, &box);
  ASSERT_EQ(SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect)),
            CB_OKAY);
  EXPECT_EQ(rect.left, box.left);
  EXPECT_EQ(rect.right, box.right);
  EXPECT_EQ(rect.top, box.bottom);
  EXPECT_EQ(rect.bottom, 3 + 6);  // the height the box was made with
  SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
  RECT dropped{};
  SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_EQ(dropped.top, rect.top);
  EXPECT_EQ(dropped.bottom, rect.bottom);
  // A simple box's list is below its edit field, within the box.
  SendMessage(simple, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
  GetWindowRect(simple, &box);
  EXPECT_EQ(rect.left, box.left);
  EXPECT_GT(rect.top, box.top);
  EXPECT_EQ(rect.bottom, box.bottom);
  EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, 0), CB_ERR);
}

}  // namespace
}  // namespace user_test
