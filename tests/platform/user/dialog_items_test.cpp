/*
 * Creates a dialog from the "ButtonBox" template for each test and calls the dialog-item functions
 * on it directly. The tests read and write numbers in a field, check radio buttons, walk group and
 * tab order, take the focused control away, and map dialog units. They work mostly from tables
 * whose rows give an input and the expected result, and several tables run against the same live
 * dialog, so what one row changes is still there for the next. Scripted input is not needed: the
 * procedure used for the modal calls ends its dialog during WM_INITDIALOG.
 */
#include <gtest/gtest.h>

#include <string>

#include "control_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// The lParam of the latest WM_INITDIALOG that ParamProc received. It is global, because a dialog
// procedure has no other route back to the test, and nothing resets it between calls.
LPARAM initParam = 0;

// Ends the dialog while it is still being initialised, so a modal call returns 7 without waiting
// for input.
INT_PTR CALLBACK ParamProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    initParam = lParam;
    EndDialog(dialog, 7);
  }
  return message == WM_INITDIALOG;
}

INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// Gives each test a new session, templates and dialog. TearDown destroys the dialog while session_
// and templates_ still exist, since members are destroyed only after it has run.
class DialogItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box_ = CreateDialog(session_.Instance(), "ButtonBox", nullptr, QuietProc);
    ASSERT_NE(box_, nullptr);
  }
  void TearDown() override { DestroyWindow(box_); }
  // Turns a null handle into 0, so a failed search shows up as a plain id mismatch. The dialog
  // itself also has id 0, so 0 does not tell the two apart.
  int IdOf(HWND control) { return control ? GetDlgCtrlID(control) : 0; }

  Session session_;
  ControlTemplates templates_;
  HWND box_ = nullptr;
};

TEST_F(DialogItemsTest, GetDlgItemIntReadsASignedOrUnsignedSixteenBitNumber) {
  // Reading stops at the first character that is no digit, so "0x10" is a successful 0, while text
  // with no digits fails. A negative number read as unsigned wraps at 16 bits: "-5" gives 65536 -
  // 5 = 65531. The signed range is -32767 to 32767, which is why "-32768" succeeds only as
  // unsigned.
  const struct {
    const char* text;
    UINT unsignedValue;
    bool unsignedOk;
    int signedValue;
    bool signedOk;
  } cases[] = {
      {"12", 12, true, 12, true},
      {"  12", 12, true, 12, true},
      {"12abc", 12, true, 12, true},
      {"+7", 7, true, 7, true},
      {"-5", 65531, true, -5, true},
      {" -3 ", 65533, true, -3, true},
      {"007", 7, true, 7, true},
      {"0x10", 0, true, 0, true},
      {"", 0, false, 0, false},
      {"abc", 0, false, 0, false},
      {"-", 0, false, 0, false},
      {"65535", 65535, true, 0, false},
      {"65536", 0, false, 0, false},
      {"32767", 32767, true, 32767, true},
      {"-32767", 32769, true, -32767, true},
      {"-32768", 32768, true, 0, false},
      {"99999999999999999999", 0, false, 0, false},
  };
  for (const auto& c : cases) {
    SetDlgItemText(box_, kNameFieldId, c.text);
    // 7 is neither TRUE nor FALSE, so a call that left the flag unwritten would fail the
    // comparison.
    BOOL ok = 7;
    EXPECT_EQ(GetDlgItemInt(box_, kNameFieldId, &ok, FALSE), c.unsignedValue) << c.text;
    EXPECT_EQ(ok, c.unsignedOk) << c.text;
    ok = 7;
    // The result comes back as a UINT; narrowing it to 16 bits restores the sign, so 65531
    // compares as -5.
    EXPECT_EQ(static_cast<int16_t>(GetDlgItemInt(box_, kNameFieldId, &ok, TRUE)), c.signedValue)
        << c.text;
    EXPECT_EQ(ok, c.signedOk) << c.text;
  }
  BOOL ok = 7;
  EXPECT_EQ(GetDlgItemInt(box_, 9999, &ok, TRUE), 0u);
  EXPECT_FALSE(ok);
  // The field still holds the last row's overflowing text, hence 0 here too.
  EXPECT_EQ(GetDlgItemInt(box_, kNameFieldId, nullptr, TRUE), 0u);  // no flag asked for

  char text[16];
  const struct {
    UINT value;
    BOOL isSigned;
    // Only the low 16 bits of the value count: the same bits show as "-5" when signed and as
    // "65531" when not.
    const char* shown;
  } written[] = {{static_cast<UINT>(-5), TRUE, "-5"},
                 {static_cast<UINT>(-5), FALSE, "65531"},
                 {0, TRUE, "0"},
                 {32767, TRUE, "32767"}};
  for (const auto& w : written) {
    EXPECT_TRUE(SetDlgItemInt(box_, kNameFieldId, w.value, w.isSigned));
    GetDlgItemText(box_, kNameFieldId, text, sizeof text);
    EXPECT_STREQ(text, w.shown);
  }
  EXPECT_TRUE(SetDlgItemInt(box_, 9999, 1, FALSE));  // as the real call: no item, no failure
}

TEST_F(DialogItemsTest, CheckRadioButtonChecksOneOfARangeOfIdsAndLeavesTheRest) {
  CheckDlgButton(box_, kPlainAId, BST_CHECKED);
  EXPECT_TRUE(CheckRadioButton(box_, kOneId, kThreeId, kTwoId));
  EXPECT_EQ(IsDlgButtonChecked(box_, kOneId), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(box_, kTwoId), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(box_, kPlainAId), BST_CHECKED);  // outside the range
  EXPECT_TRUE(CheckRadioButton(box_, kOneId, kThreeId, kThreeId));
  EXPECT_EQ(IsDlgButtonChecked(box_, kTwoId), BST_UNCHECKED);
  // A reversed range names no button; an id outside the range unchecks them all.
  EXPECT_TRUE(CheckRadioButton(box_, kThreeId, kOneId, kTwoId));
  EXPECT_EQ(IsDlgButtonChecked(box_, kThreeId), BST_CHECKED);
  EXPECT_TRUE(CheckRadioButton(box_, kOneId, kThreeId, kPlainAId));
  EXPECT_EQ(IsDlgButtonChecked(box_, kThreeId), BST_UNCHECKED);
  // Checked since the start of the test: being named as the button to check does not bring it into
  // the range that gets cleared.
  EXPECT_EQ(IsDlgButtonChecked(box_, kPlainAId), BST_CHECKED);
  // Neither fails on a missing item; asking a control that keeps no check state gives 0.
  EXPECT_TRUE(CheckDlgButton(box_, 9999, BST_CHECKED));
  EXPECT_EQ(IsDlgButtonChecked(box_, 9999), 0u);
  EXPECT_EQ(IsDlgButtonChecked(box_, kNameFieldId), 0u);
  EXPECT_EQ(SendDlgItemMessage(box_, 9999, BM_GETCHECK, 0, 0), 0);
}

TEST_F(DialogItemsTest, NextGroupAndTabItemsWrapAndSkipWhatTakesNoInput) {
  // Group moves wrap inside the group, so kOneId goes back to kThreeId. Tab moves wrap round the
  // whole dialog, so kPushId goes on to kOneId; they pass kTwoId and kThreeId by, yet may start
  // from a control that is no tab stop itself, such as kThreeId.
  const struct {
    int from;
    int groupNext, groupPrevious, tabNext, tabPrevious;
  } cases[] = {
      {kOneId, kTwoId, kThreeId, kPlainAId, kPushId},
      {kThreeId, kOneId, kTwoId, kPlainAId, kOneId},
      {kPlainAId, kPlainBId, kPlainBId, kAutoCheckId, kOneId},
      {kAutoCheckId, kCheckId, kGroupId, kCheckId, kPlainAId},
      {kGroupId, kAutoCheckId, kInsideId, kNameFieldId, kInsideId},
      {kNameLabelId, kNameFieldId, kNameFieldId, kNameFieldId, kInsideId},
      {IDOK, IDCANCEL, kPushId, IDCANCEL, kNameFieldId},
      {kPushId, IDOK, IDCANCEL, kOneId, IDCANCEL},
  };
  for (const auto& c : cases) {
    HWND from = GetDlgItem(box_, c.from);
    EXPECT_EQ(IdOf(GetNextDlgGroupItem(box_, from, FALSE)), c.groupNext) << c.from;
    EXPECT_EQ(IdOf(GetNextDlgGroupItem(box_, from, TRUE)), c.groupPrevious) << c.from;
    EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, from, FALSE)), c.tabNext) << c.from;
    EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, from, TRUE)), c.tabPrevious) << c.from;
  }
  // Without a control: the first control or tab stop, and the last tab stop backwards.
  EXPECT_EQ(IdOf(GetNextDlgGroupItem(box_, nullptr, FALSE)), kOneId);
  EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, nullptr, FALSE)), kOneId);
  EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, nullptr, TRUE)), kPushId);
  // Disabled and hidden controls are passed over.
  EnableWindow(GetDlgItem(box_, kTwoId), FALSE);
  ShowWindow(GetDlgItem(box_, kCheckId), SW_HIDE);
  EXPECT_EQ(IdOf(GetNextDlgGroupItem(box_, GetDlgItem(box_, kOneId), FALSE)), kThreeId);
  EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, GetDlgItem(box_, kAutoCheckId), FALSE)), kStateId);
  // The dialog itself stands for no control: the search starts at the first.
  EXPECT_EQ(IdOf(GetNextDlgTabItem(box_, box_, FALSE)), kOneId);
  EXPECT_EQ(IdOf(GetNextDlgGroupItem(box_, box_, FALSE)), kOneId);
  // A window that is not the dialog's control has no next item.
  HWND other = CreateWindow("static", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetNextDlgTabItem(box_, other, FALSE), nullptr);
  DestroyWindow(other);
  EXPECT_EQ(GetNextDlgGroupItem(nullptr, GetDlgItem(box_, kOneId), FALSE), nullptr);
}

// A control hidden while it has the focus hands it to its dialog, which passes it on to its first
// tab stop still shown; hiding another control leaves the focus where it is.
TEST_F(DialogItemsTest, HidingTheFocusedControlGivesTheFocusToTheFirstTabStop) {
  // In the second row the hidden control is itself the first tab stop, so the focus falls to the
  // next one, kPlainAId.
  const struct {
    int focused, hidden, focusAfter;
  } cases[] = {{kPushId, kPushId, kOneId}, {kOneId, kOneId, kPlainAId}, {kOneId, kTwoId, kOneId}};
  for (const auto& c : cases) {
    ShowWindow(box_, SW_SHOWNORMAL);
    HWND focused = GetDlgItem(box_, c.focused), hidden = GetDlgItem(box_, c.hidden);
    SetFocus(focused);
    ASSERT_EQ(GetFocus(), focused);
    ShowWindow(hidden, SW_HIDE);
    EXPECT_EQ(IdOf(GetFocus()), c.focusAfter) << c.hidden;
    // Each row must start with every control shown: the third focuses kOneId, which the second
    // hid.
    ShowWindow(hidden, SW_SHOW);
  }
}

// The same for a control destroyed with the focus; destroying another control leaves the focus
// where it is.
TEST_F(DialogItemsTest, DestroyingTheFocusedControlGivesTheFocusToTheFirstTabStop) {
  // The order of the steps matters, as destroyed controls stay gone. Once kOneId is destroyed,
  // kPlainAId is the first tab stop left, and the last step starts from there.
  const struct {
    int focused, destroyed, focusAfter;
  } steps[] = {
      {kPushId, kPushId, kOneId}, {kOneId, kOneId, kPlainAId}, {kPlainAId, kTwoId, kPlainAId}};
  for (const auto& step : steps) {
    HWND focused = GetDlgItem(box_, step.focused);
    SetFocus(focused);
    ASSERT_EQ(GetFocus(), focused);
    DestroyWindow(GetDlgItem(box_, step.destroyed));
    EXPECT_EQ(IdOf(GetFocus()), step.focusAfter) << step.destroyed;
  }
}

TEST_F(DialogItemsTest, MapDialogRectTurnsDialogUnitsIntoCells) {
  // A cell is 4 units wide and 8 high, so right becomes 40 / 4 = 10 and bottom 16 / 8 = 2.
  RECT r{4, 8, 40, 16};
  EXPECT_TRUE(MapDialogRect(box_, &r));
  EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
            (std::vector<LONG>{1, 1, 10, 2}));
  EXPECT_FALSE(MapDialogRect(GetDlgItem(box_, IDOK), &r));  // a control is no dialog
  EXPECT_FALSE(MapDialogRect(box_, nullptr));
  EXPECT_EQ(GetDlgCtrlID(box_), 0);
}

TEST_F(DialogItemsTest, TheParamVariantsHandTheirValueToInitDialog) {
  EXPECT_EQ(DialogBoxParam(session_.Instance(), "ButtonBox", nullptr, ParamProc, 0x1234), 7);
  EXPECT_EQ(initParam, 0x1234);
  // EndDialog does not destroy a modeless dialog, so the handle is still the test's to destroy.
  HWND box = CreateDialogParam(session_.Instance(), "ButtonBox", nullptr, ParamProc, -9);
  EXPECT_EQ(initParam, -9);
  DestroyWindow(box);
  EXPECT_EQ(DialogBox(session_.Instance(), "ButtonBox", nullptr, ParamProc), 7);
  // The previous call left -9, so a 0 here shows that DialogBox really passed 0 on.
  EXPECT_EQ(initParam, 0);
}

}  // namespace
}  // namespace user_test
