#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::kShift;
using platform::testing::Session;

// A button's command as the dialog procedure saw it, with the check state its control had by
// then.
struct Seen {
  UINT id;
  UINT code;
  UINT check;
  bool operator==(const Seen&) const = default;
};

struct {
  HWND dialog = nullptr;
  std::vector<Seen> commands;
} boxLog;

INT_PTR CALLBACK ButtonBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      boxLog.dialog = dialog;
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(lParam) != BN_CLICKED) return TRUE;  // the name field's notifications
      boxLog.commands.push_back(Seen{wParam, HIWORD(lParam), IsDlgButtonChecked(dialog, wParam)});
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

int FocusId() {
  return GetDlgCtrlID(GetFocus());
}

UINT Check(int id) {
  return IsDlgButtonChecked(boxLog.dialog, id);
}

class ButtonControlTest : public ::testing::Test {
 protected:
  void SetUp() override { boxLog = {}; }
  int Run() { return DialogBox(session_.Instance(), "ButtonBox", nullptr, ButtonBoxProc); }
  // A modeless copy, for what needs no keys.
  HWND Open() {
    HWND box = CreateDialog(session_.Instance(), "ButtonBox", nullptr, ButtonBoxProc);
    EXPECT_NE(box, nullptr);
    ShowWindow(box, SW_SHOWNORMAL);
    return box;
  }

  Session session_;
  ControlTemplates templates_;
};

TEST_F(ButtonControlTest, EachKindIsDrawnInCells) {
  HWND box = Open();
  CheckDlgButton(box, kTwoId, BST_CHECKED);
  CheckDlgButton(box, kAutoCheckId, BST_CHECKED);
  CheckDlgButton(box, kStateId, BST_INDETERMINATE);
  CheckDlgButton(box, kInsideId, BST_CHECKED);
  EXPECT_EQ(session_.Region(0, 0, 42, 16),
            "╔════════════════════════════════════════╗\n"
            "║                                        ║\n"
            "║  ( ) One           ( ) Plain A         ║\n"
            "║  (*) Two           ( ) Plain B         ║\n"
            "║  ( ) Three                             ║\n"
            "║                   ┌ Group ─────────┐   ║\n"
            "║  [X] Auto check   │                │   ║\n"
            "║  [ ] Check        │ Inside   [X]   │   ║\n"
            "║  [-] State        │                │   ║\n"
            "║  [ ] Auto state   └────────────────┘   ║\n"
            "║                                        ║\n"
            "║  Name:                                 ║\n"
            "║                                        ║\n"
            "║  <   OK   >  [ Cancel ]  [  Push  ]    ║\n"
            "║                                        ║\n"
            "╚════════════════════════════════════════╝")
      << session_.Screen();
  DestroyWindow(box);
}

TEST_F(ButtonControlTest, EachKindKeepsTheCheckStatesItHas) {
  HWND box = Open();
  // BM_SETCHECK with the indeterminate state: two-state kinds take it as checked, push buttons and
  // group boxes keep no state at all.
  const struct {
    int id;
    UINT kept;
  } cases[] = {{kOneId, BST_CHECKED},         {kPlainAId, BST_CHECKED},
               {kAutoCheckId, BST_CHECKED},   {kCheckId, BST_CHECKED},
               {kStateId, BST_INDETERMINATE}, {kAutoStateId, BST_INDETERMINATE},
               {kGroupId, BST_UNCHECKED},     {IDOK, BST_UNCHECKED}};
  for (const auto& c : cases) {
    EXPECT_EQ(SendDlgItemMessage(box, c.id, BM_SETCHECK, BST_INDETERMINATE, 0), 0);
    EXPECT_EQ(IsDlgButtonChecked(box, c.id), c.kept) << c.id;
  }
  // Setting a radio button checks no other: only a click of an automatic one does.
  EXPECT_EQ(IsDlgButtonChecked(box, kOneId), BST_CHECKED);
  CheckDlgButton(box, kTwoId, BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(box, kOneId), BST_CHECKED);

  // BM_GETSTATE: the check state, pushed (BM_SETSTATE) and focus.
  SetFocus(GetDlgItem(box, kAutoCheckId));
  EXPECT_EQ(SendDlgItemMessage(box, kAutoCheckId, BM_GETSTATE, 0, 0), BST_CHECKED | BST_FOCUS);
  SendDlgItemMessage(box, kCheckId, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendDlgItemMessage(box, kCheckId, BM_GETSTATE, 0, 0), BST_CHECKED | BST_PUSHED);
  SendDlgItemMessage(box, kCheckId, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendDlgItemMessage(box, kCheckId, BM_GETSTATE, 0, 0), BST_CHECKED);
  // Messages a button does not know get the default procedure's answer.
  EXPECT_EQ(SendDlgItemMessage(box, kCheckId, WM_USER + 77, 1, 2), 0);
  DestroyWindow(box);
}

TEST_F(ButtonControlTest, AClickChangesAnAutomaticButtonBeforeItsParentHearsOfIt) {
  HWND box = Open();
  const struct {
    int id;
    int clicks;
    std::vector<UINT> checksSeen;
  } cases[] = {{kAutoCheckId, 2, {BST_CHECKED, BST_UNCHECKED}},
               {kAutoStateId, 3, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
               {kCheckId, 2, {BST_UNCHECKED, BST_UNCHECKED}},
               {kStateId, 1, {BST_UNCHECKED}},
               {kPlainAId, 1, {BST_UNCHECKED}},
               {kOneId, 2, {BST_CHECKED, BST_CHECKED}}};
  for (const auto& c : cases) {
    boxLog.commands.clear();
    for (int i = 0; i < c.clicks; ++i) SendDlgItemMessage(box, c.id, BM_CLICK, 0, 0);
    std::vector<UINT> seen;
    for (const Seen& s : boxLog.commands) {
      EXPECT_EQ(s.id, static_cast<UINT>(c.id));
      EXPECT_EQ(s.code, BN_CLICKED);
      seen.push_back(s.check);
    }
    EXPECT_EQ(seen, c.checksSeen) << c.id;
    EXPECT_EQ(FocusId(), c.id);  // a click gives the focus
  }
  // An automatic radio button clicked unchecks the others of its group, and only those.
  CheckDlgButton(box, kPlainBId, BST_CHECKED);
  SendDlgItemMessage(box, kThreeId, BM_CLICK, 0, 0);
  EXPECT_EQ(IsDlgButtonChecked(box, kOneId), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(box, kThreeId), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(box, kPlainBId), BST_CHECKED);
  DestroyWindow(box);
}

TEST_F(ButtonControlTest, SpaceAndTheMouseClickAndAGroupBoxLetsClicksThrough) {
  // The focus starts on "One", the first tab stop.
  session_.Type(" ").Then([] { EXPECT_EQ(Check(kOneId), BST_CHECKED); });
  // "Inside" stands within the group box, which is made after it: the click reaches it.
  session_.Click(23, 7).Then([] {
    EXPECT_EQ(Check(kInsideId), BST_CHECKED);
    EXPECT_EQ(FocusId(), kInsideId);
  });
  // A click on the group box's own frame does nothing.
  session_.Click(20, 5).Then([] { EXPECT_EQ(FocusId(), kInsideId); });
  session_.Escape();
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(boxLog.commands, (std::vector<Seen>{{kOneId, BN_CLICKED, BST_CHECKED},
                                                {kInsideId, BN_CLICKED, BST_CHECKED},
                                                {IDCANCEL, BN_CLICKED, BST_UNCHECKED}}));
}

TEST_F(ButtonControlTest, ArrowsMoveWithinAGroupAndAutomaticRadioButtonsFollowTheFocus) {
  auto expect = [this](int focus, std::vector<UINT> checks) {
    session_.Then([=] {
      EXPECT_EQ(FocusId(), focus);
      EXPECT_EQ((std::vector<UINT>{Check(kOneId), Check(kTwoId), Check(kThreeId)}), checks);
    });
  };
  session_.Press(Key::kDown);
  expect(kTwoId, {0, 1, 0});
  session_.Press(Key::kDown).Press(Key::kRight);  // round to the first
  expect(kOneId, {1, 0, 0});
  session_.Press(Key::kUp);  // and back to the last
  expect(kThreeId, {0, 0, 1});
  // Tab goes to the next group's tab stop; plain radio buttons take the focus and keep their
  // state.
  session_.Tab().Press(Key::kDown);
  session_.Then([] {
    EXPECT_EQ(FocusId(), kPlainBId);
    EXPECT_EQ(Check(kPlainBId), BST_UNCHECKED);
  });
  // Shift+Tab goes back to the group's tab stop; into the first group it lands on the checked
  // button, not on the tab stop.
  session_.Press(Key::kTab, kShift).Then([] { EXPECT_EQ(FocusId(), kPlainAId); });
  session_.Press(Key::kTab, kShift);
  expect(kThreeId, {0, 0, 1});
  // Arrows move among push buttons too.
  session_.Then([] { SetFocus(GetDlgItem(boxLog.dialog, IDCANCEL)); }).Press(Key::kRight);
  session_.Then([] { EXPECT_EQ(FocusId(), kPushId); });
  session_.Escape();
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(boxLog.commands.size(), 5u);  // the three radio buttons checked by arrows, twice
}

TEST_F(ButtonControlTest, AMnemonicClicksItsButtonOrFocusesTheFieldAfterItsLabel) {
  const struct {
    unsigned mods;
    char letter;
    int focus;
    std::vector<Seen> commands;
  } steps[] = {
      {kAlt, 't', kTwoId, {{kTwoId, BN_CLICKED, BST_CHECKED}}},
      {kAlt, 'n', kNameFieldId, {}},
      {0, 'r', kNameFieldId, {}},  // a field takes letters as text
      {kAlt, 'p', kPushId, {{kPushId, BN_CLICKED, BST_UNCHECKED}}},
      {0, 'a', kAutoCheckId, {{kAutoCheckId, BN_CLICKED, BST_CHECKED}}},  // a button does not
      {kAlt, 'g', kNameFieldId, {}},  // a group box's letter goes on past the label after it
      {kAlt, 'z', kNameFieldId, {}},
  };
  for (const auto& step : steps) {
    if (step.mods == kAlt)
      session_.Alt(step.letter);
    else
      session_.Type(std::string(1, step.letter));
    session_.Then([&step] {
      EXPECT_EQ(FocusId(), step.focus) << step.letter;
      EXPECT_EQ(boxLog.commands, step.commands) << step.letter;
      boxLog.commands.clear();
    });
  }
  session_.Then([] {
    char text[16];
    GetDlgItemText(boxLog.dialog, kNameFieldId, text, sizeof text);
    EXPECT_STREQ(text, "r");
  });
  session_.Escape();
  EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(ButtonControlTest, TheDefaultIdIsWhatEnterSendsAndMovesTheDefaultLook) {
  session_.Then([this] {
    HWND box = boxLog.dialog;
    EXPECT_EQ(SendMessage(box, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
    EXPECT_EQ(SendMessage(box, DM_SETDEFID, kPushId, 0), TRUE);
    EXPECT_EQ(SendMessage(box, DM_GETDEFID, 0, 0), MAKELONG(kPushId, DC_HASDEFID));
    EXPECT_EQ(SendDlgItemMessage(box, IDOK, WM_GETDLGCODE, 0, 0),
              DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SetFocus(GetDlgItem(box, kNameFieldId));
    EXPECT_EQ(session_.Region(0, 13, 42, 1), "║  [   OK   ]  [ Cancel ]  <  Push  >    ║");
  });
  session_.Enter().Then([] {
    // An id no control has is still what Enter sends.
    SendMessage(boxLog.dialog, DM_SETDEFID, 999, 0);
  });
  session_.Enter().Escape();
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(boxLog.commands, (std::vector<Seen>{{kPushId, BN_CLICKED, BST_UNCHECKED},
                                                {999, BN_CLICKED, BST_UNCHECKED},
                                                {IDCANCEL, BN_CLICKED, BST_UNCHECKED}}));
}

}  // namespace
}  // namespace user_test
