#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "control_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kCtrl;
using platform::testing::kShift;
using platform::testing::Session;

struct Note {
  UINT id;
  UINT code;
  bool operator==(const Note&) const = default;
};

struct {
  HWND dialog = nullptr;
  std::vector<Note> notes;
} editLog;

INT_PTR CALLBACK EditBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      editLog.dialog = dialog;
      return TRUE;
    case WM_COMMAND:
      editLog.notes.push_back(Note{wParam, HIWORD(lParam)});
      if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
      return TRUE;
    default:
      return FALSE;
  }
}

std::string TextOf(int id) {
  char text[200];
  GetDlgItemText(editLog.dialog, id, text, sizeof text);
  return text;
}

LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessage(editLog.dialog, id, message, wParam, lParam);
}

std::string ClipboardText() {
  std::string text = "(none)";
  if (!OpenClipboard(nullptr)) return "(not open)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class EditFieldTest : public ::testing::Test {
 protected:
  void SetUp() override { editLog = {}; }
  int Run() { return DialogBox(session_.Instance(), "EditBox", nullptr, EditBoxProc); }
  void Focus(int id) {
    session_.Then([id] { SetFocus(GetDlgItem(editLog.dialog, id)); });
  }

  Session session_;
  ControlTemplates templates_;
};

TEST_F(EditFieldTest, TheParentHearsOfFocusOfChangesAndOfTextRefused) {
  auto expect = [this](std::vector<Note> notes) {
    session_.Then([notes] {
      EXPECT_EQ(editLog.notes, notes);
      editLog.notes.clear();
    });
  };
  expect({{kUpperId, EN_SETFOCUS}});  // the first tab stop, given the focus as the dialog opens
  session_.Type("a");
  expect({{kUpperId, EN_UPDATE}, {kUpperId, EN_CHANGE}});
  session_.Tab();
  expect({{kUpperId, EN_KILLFOCUS}, {kLowerId, EN_SETFOCUS}});
  session_.Then([] {
    EXPECT_TRUE(Send(kUpperId, EM_GETMODIFY));
    SetDlgItemText(editLog.dialog, kLowerId, "x");  // a single-line field tells of a text set
    EXPECT_FALSE(Send(kLowerId, EM_GETMODIFY));
    SetDlgItemText(editLog.dialog, kNotesId, "x");  // a multi-line one does not
    Send(kLowerId, EM_LIMITTEXT, 2);
  });
  expect({{kLowerId, EN_UPDATE}, {kLowerId, EN_CHANGE}});
  session_.Press(Key::kEnd).Type("yz");
  expect({{kLowerId, EN_UPDATE},
          {kLowerId, EN_CHANGE},
          {kLowerId, EN_MAXTEXT},
          {kLowerId, EN_UPDATE},
          {kLowerId, EN_CHANGE}});
  session_.Then([this] {
    EXPECT_EQ(TextOf(kLowerId), "xy");
    EXPECT_EQ(session_.Beeps(), 1);
    EXPECT_TRUE(Send(kLowerId, EM_GETMODIFY));
    Send(kLowerId, EM_SETMODIFY, FALSE);
    EXPECT_FALSE(Send(kLowerId, EM_GETMODIFY));
  });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, CaseStylesConvertWhatIsTypedSetAndPastedAndPasswordsShowStars) {
  session_.Type("MiXed 1").Paste("aB").Tab().Type("MiXed 1").Then([this] {
    EXPECT_EQ(TextOf(kUpperId), "MIXED 1AB");
    EXPECT_EQ(TextOf(kLowerId), "mixed 1");
    SetDlgItemText(editLog.dialog, kUpperId, "sEt");
    SetDlgItemText(editLog.dialog, kLowerId, "sEt");
    EXPECT_EQ(TextOf(kUpperId), "SET");
    EXPECT_EQ(TextOf(kLowerId), "set");
    // What a password field holds is shown as stars and never reaches the clipboard.
    SetDlgItemText(editLog.dialog, kSecretId, "hush");
    EXPECT_EQ(session_.Region(3, 4, 10, 1), "****      ");
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    Send(kSecretId, EM_SETSEL, 0, -1);
    Send(kSecretId, WM_COPY);
    Send(kSecretId, WM_CUT);
    EXPECT_EQ(ClipboardText(), "(none)");
    EXPECT_EQ(TextOf(kSecretId), "hush");
  });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, ShiftWithTheMovementKeysOrADragSelectsAndTypingReplacesTheSelection) {
  Focus(kLowerId);
  session_.Then([] { SetDlgItemText(editLog.dialog, kLowerId, "hello you"); });
  session_.Press(Key::kHome).Press(Key::kRight, kShift).Press(Key::kRight, kShift).Then([] {
    EXPECT_EQ(Send(kLowerId, EM_GETSEL), MAKELONG(0, 2));
  });
  session_.Type("j").Press(Key::kEnd, kShift).Then([] {
    EXPECT_EQ(TextOf(kLowerId), "jllo you");
    EXPECT_EQ(Send(kLowerId, EM_GETSEL), MAKELONG(1, 8));
  });
  // Without Shift a movement key leaves nothing selected.
  session_.Press(Key::kLeft).Then([] { EXPECT_EQ(Send(kLowerId, EM_GETSEL), MAKELONG(7, 7)); });
  // The field's first cell is the screen's (3, 3): a drag from "you" to past the end selects it.
  session_.Drag(3 + 5, 3, 3 + 9, 3).Then([] {
    EXPECT_EQ(Send(kLowerId, EM_GETSEL), MAKELONG(5, 8));
  });
  session_.Press(Key::kDelete).Then([] { EXPECT_EQ(TextOf(kLowerId), "jllo "); });
  // A click sets the caret and selects nothing.
  session_.Click(3 + 1, 3).Then([] { EXPECT_EQ(Send(kLowerId, EM_GETSEL), MAKELONG(1, 1)); });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, TheEraKeysCutCopyAndPasteThroughTheClipboard) {
  Focus(kLowerId);
  session_.Then([] { SetDlgItemText(editLog.dialog, kLowerId, "abc def"); });
  session_.Press(Key::kHome);
  for (int i = 0; i < 3; ++i) session_.Press(Key::kRight, kShift);
  session_.Press(Key::kInsert, kCtrl).Then([] {
    EXPECT_EQ(ClipboardText(), "abc");
    EXPECT_EQ(TextOf(kLowerId), "abc def");
  });
  session_.Press(Key::kDelete, kShift).Then([] {
    EXPECT_EQ(TextOf(kLowerId), " def");
    EXPECT_EQ(ClipboardText(), "abc");
  });
  session_.Press(Key::kEnd).Press(Key::kInsert, kShift).Then([] {
    EXPECT_EQ(TextOf(kLowerId), " defabc");
  });
  // The terminal's paste goes through the clipboard too, and stays on it.
  session_.Paste("xy").Then([] {
    EXPECT_EQ(TextOf(kLowerId), " defabcxy");
    EXPECT_EQ(ClipboardText(), "xy");
  });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, TheClipboardIsOpenToOneOwnerAndOwnsWhatItHolds) {
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // not open
  EXPECT_EQ(SetClipboardData(CF_TEXT, GlobalAlloc(GMEM_MOVEABLE, 4)), nullptr);
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(OpenClipboard(nullptr));  // again by the same owner
  EXPECT_TRUE(EmptyClipboard());
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 3);
  std::memcpy(GlobalLock(memory), "hi", 3);
  GlobalUnlock(memory);
  EXPECT_EQ(SetClipboardData(CF_TEXT, memory), memory);
  EXPECT_EQ(GetClipboardData(CF_TEXT), memory);
  EXPECT_EQ(GetClipboardData(2), nullptr);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(ClipboardText(), "hi");
  // Another owner cannot open it while it is open.
  HWND box = CreateDialog(session_.Instance(), "EditBox", nullptr, EditBoxProc);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(box));
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(OpenClipboard(box));
  EXPECT_TRUE(CloseClipboard());
  DestroyWindow(box);
}

TEST_F(EditFieldTest, AMultiLineFieldWrapsItsLinesAndAnswersTheLineMessages) {
  Focus(kNotesId);
  session_.Then([this] {
    SetDlgItemText(editLog.dialog, kNotesId, "one\r\nalpha beta gamma\r\n\r\nfour");
    EXPECT_EQ(Send(kNotesId, EM_GETLINECOUNT), 5);
    const struct {
      WPARAM line;
      LRESULT start;
    } starts[] = {{0, 0}, {1, 5}, {2, 16}, {3, 23}, {4, 25}, {5, -1}, {0xFFFF, 0}};
    for (const auto& s : starts) EXPECT_EQ(Send(kNotesId, EM_LINEINDEX, s.line), s.start) << s.line;
    char buffer[40];
    const struct {
      WPARAM line;
      WORD room;
      const char* text;
    } lines[] = {{1, 40, "alpha beta "}, {1, 2, "al"}, {4, 40, "four"}, {3, 40, ""}, {9, 40, ""}};
    for (const auto& l : lines) {
      std::memcpy(buffer, &l.room, sizeof l.room);
      const LRESULT n = Send(kNotesId, EM_GETLINE, l.line, reinterpret_cast<LPARAM>(buffer));
      EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), l.text) << l.line;
    }
    EXPECT_EQ(Send(kNotesId, EM_LINELENGTH, 18), 5);
    EXPECT_EQ(Send(kNotesId, EM_LINEFROMCHAR, 18), 2);
    EXPECT_EQ(Send(kNotesId, EM_LINEFROMCHAR, 999), 4);
    // Three rows show from the top, where the text set leaves the caret.
    EXPECT_EQ(session_.Region(3, 7, 12, 3), "one         \nalpha beta  \ngamma       ");
    // A single-line field has one line, which is all its text.
    SetDlgItemText(editLog.dialog, kLowerId, "abc");
    EXPECT_EQ(Send(kLowerId, EM_GETLINECOUNT), 1);
    EXPECT_EQ(Send(kLowerId, EM_LINEINDEX, 3), 0);
    const WORD room = 40;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(Send(kLowerId, EM_GETLINE, 7, reinterpret_cast<LPARAM>(buffer)), 3);
  });
  session_.Press(Key::kEnd, kCtrl).Then([this] {
    // The caret's line, the last, at the bottom.
    EXPECT_EQ(session_.Region(3, 7, 12, 3), "gamma       \n            \nfour        ");
  });
  session_.Press(Key::kUp).Press(Key::kUp).Then([] {
    // The empty line between takes the caret to its start, and the line above keeps it there.
    EXPECT_EQ(Send(kNotesId, EM_GETSEL), MAKELONG(16, 16));
  });
  session_.Press(Key::kHome, kCtrl).Then([this] {
    EXPECT_EQ(session_.Region(3, 7, 12, 3), "one         \nalpha beta  \ngamma       ");
  });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

// A line break is one step for the keys wherever it stands, the text's first two characters too.
TEST_F(EditFieldTest, TheKeysTakeALineBreakAsOneCharacter) {
  struct Case {
    const char* text;
    int caret;
    Key key;
    const char* after;
    int caretAfter;
  } cases[] = {
      {"\r\nab", 2, Key::kBackspace, "ab", 0},   {"\r\nab", 2, Key::kLeft, "\r\nab", 0},
      {"x\r\nab", 3, Key::kBackspace, "xab", 1}, {"\r\nab", 0, Key::kDelete, "ab", 0},
      {"\r\nab", 0, Key::kRight, "\r\nab", 2},
  };
  Focus(kNotesId);
  for (const Case& c : cases) {
    session_.Then([c] {
      SetDlgItemText(editLog.dialog, kNotesId, c.text);
      Send(kNotesId, EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
    });
    session_.Press(c.key).Then([c] {
      EXPECT_EQ(TextOf(kNotesId), c.after) << c.text << " at " << c.caret;
      EXPECT_EQ(Send(kNotesId, EM_GETSEL), MAKELONG(c.caretAfter, c.caretAfter)) << c.text;
    });
  }
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, EnterBreaksALineOnlyWithWantReturnAndAFieldWithoutAutoVScrollStaysInItsRows) {
  Focus(kMemoId);
  session_.Type("ab").Enter().Type("cdefghijkl").Then([this] {
    EXPECT_EQ(TextOf(kMemoId), "ab\r\ncdefghijkl");
    EXPECT_EQ(session_.Beeps(), 0);
    editLog.notes.clear();
  });
  // A third line does not fit two rows: refused, by a wrapped character or a line break.
  session_.Type("m").Enter().Then([this] {
    EXPECT_EQ(TextOf(kMemoId), "ab\r\ncdefghijkl");
    EXPECT_EQ(session_.Beeps(), 2);
    EXPECT_EQ(editLog.notes.front(), (Note{kMemoId, EN_MAXTEXT}));
  });
  // Without ES_WANTRETURN Enter presses the default button; Tab still moves on.
  Focus(kNotesId);
  session_.Type("x").Tab().Then([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), kMemoId); });
  Focus(kNotesId);
  // Ctrl+Enter still breaks the line.
  session_.Press(Key::kEnd).Press(Key::kEnter, kCtrl).Then([] {
    EXPECT_EQ(TextOf(kNotesId), "x\r\n");
  });
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, AMultiLineFieldsScrollBarScrollsItsLinesAndLeavesTheCaret) {
  // The field's first cell is the screen's (15, 2); its bar is the column at 26.
  auto shows = [this](const char* rows) {
    session_.Then([this, rows] { EXPECT_EQ(session_.Region(15, 2, 12, 4), rows); });
  };
  session_.Then(
      [] { SetDlgItemText(editLog.dialog, kLogId, "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix"); });
  shows("one        ▲\ntwo        █\nthree      ░\nfour       ▼");
  session_.Then([] { SendDlgItemMessage(editLog.dialog, kLogId, EM_SETSEL, 32, 32); });
  shows("three      ▲\nfour       ░\nfive       █\nsix        ▼");
  session_.Click(26, 2);  // the up arrow: a line back
  shows("two        ▲\nthree      █\nfour       ░\nfive       ▼");
  session_.Then([] { EXPECT_EQ(Send(kLogId, EM_GETSEL), MAKELONG(32, 32)); });
  session_.Click(26, 4);  // the track below the thumb: a page on, as far as the last line
  shows("three      ▲\nfour       ░\nfive       █\nsix        ▼");
  session_.Click(26, 3).Click(26, 3);  // above the thumb: a page back, to the top
  shows("one        ▲\ntwo        █\nthree      ░\nfour       ▼");
  // Typing brings the caret's line back into sight.
  session_.Then([] {
    SetFocus(GetDlgItem(editLog.dialog, kLogId));
    SendMessage(GetFocus(), WM_CHAR, '!', 0);
  });
  shows("three      ▲\nfour       ░\nfive       █\nsix!       ▼");
  session_.Enter();
  EXPECT_EQ(Run(), IDOK);
}

TEST_F(EditFieldTest, ReplaceSelKeepsTheFieldsLimitsAndGetSelGivesBothEnds) {
  HWND box = CreateDialog(session_.Instance(), "EditBox", nullptr, EditBoxProc);
  ASSERT_NE(box, nullptr);
  SetDlgItemText(box, kShortId, "abcd");
  SendDlgItemMessage(box, kShortId, EM_SETSEL, 3, 1);
  EXPECT_EQ(SendDlgItemMessage(box, kShortId, EM_GETSEL, 0, 0), MAKELONG(1, 3));
  // Six characters fit: two stay, so four of the five go in.
  SendDlgItemMessage(box, kShortId, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XYZWV"));
  char text[16];
  GetDlgItemText(box, kShortId, text, sizeof text);
  EXPECT_STREQ(text, "aXYZWd");
  EXPECT_EQ(SendDlgItemMessage(box, kShortId, EM_GETSEL, 0, 0), MAKELONG(5, 5));
  EXPECT_EQ(session_.Beeps(), 1);
  EXPECT_TRUE(SendDlgItemMessage(box, kShortId, EM_GETMODIFY, 0, 0));
  // In a multi-line field a replacement's line breaks stay.
  SetDlgItemText(box, kNotesId, "");
  SendDlgItemMessage(box, kNotesId, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("a\nb"));
  GetDlgItemText(box, kNotesId, text, sizeof text);
  EXPECT_STREQ(text, "a\r\nb");
  DestroyWindow(box);
}

}  // namespace
}  // namespace user_test
