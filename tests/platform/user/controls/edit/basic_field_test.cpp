#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gdi/gdi_internal.h"
#include "test_templates.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kShift;
using platform::testing::Session;

HWND openBox = nullptr;

INT_PTR CALLBACK KeepOpenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    openBox = dialog;
    return TRUE;
  }
  if (message == WM_COMMAND && wParam == kOkId) EndDialog(dialog, 1);
  return message == WM_COMMAND;
}

std::string TextOf(int id) {
  char text[200];
  GetDlgItemText(openBox, id, text, sizeof text);
  return text;
}

class EditControlTest : public ::testing::Test {
 protected:
  int Run() { return DialogBox(session_.Instance(), "TestBox", nullptr, KeepOpenProc); }
  Session session_;
  TestTemplates templates_;
};

TEST_F(EditControlTest, RefusesWithABeepWhatDoesNotFitItsWidth) {
  // The name field is 36 dialog units, nine cells, wide.
  session_.Type("abcdefghijkl").Then([this] {
    EXPECT_EQ(TextOf(kNameId), "abcdefghi");
    EXPECT_EQ(session_.Beeps(), 3);
    // A full field once scrolled to show the caret after its end, hiding the first character.
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("abcdefghi", x, y)) << session_.Screen();
  });
  // Room made by deleting is room again.
  session_.Press(Key::kBackspace).Press(Key::kHome).Type("Z").Then([this] {
    EXPECT_EQ(TextOf(kNameId), "Zabcdefgh");
    EXPECT_EQ(session_.Beeps(), 3);
  });
  session_.Enter();
  Run();
}

TEST_F(EditControlTest, WithAutoHScrollTheFieldTakesMoreThanItsWidthAndShowsTheCaretEnd) {
  const std::string text = "abcdefghijklmnopqrstuvwxyz0123";  // 30 characters, 25 cells
  session_.Tab().Type(text).Then([&] {
    EXPECT_EQ(TextOf(kPlaceId), text);
    EXPECT_EQ(session_.Beeps(), 0);
    int x = 0, y = 0;
    ASSERT_TRUE(session_.Find("Place:", x, y));
    // The last 24 characters shown, the caret in the field's last cell.
    EXPECT_EQ(session_.Region(x + 10, y, 25, 1), "ghijklmnopqrstuvwxyz0123 ");
    int caretX = 0, caretY = 0;
    EXPECT_TRUE(session_.Caret(caretX, caretY));
    EXPECT_EQ(caretX, x + 10 + 24);
  });
  session_.Press(Key::kHome).Then([&] {
    int x = 0, y = 0;
    ASSERT_TRUE(session_.Find("Place:", x, y));
    EXPECT_EQ(session_.Region(x + 10, y, 25, 1), "abcdefghijklmnopqrstuvwxy");
  });
  session_.Enter();
  Run();
}

TEST_F(EditControlTest, AClickPutsTheFocusAndTheCaretWhereItFalls) {
  int x = 0, y = 0;
  session_.Tab().Type("hello").Tab().Then([&] {
    ASSERT_TRUE(session_.Find("Place:", x, y));
    session_.Click(x + 10 + 2, y);
  });
  session_.Type("X").Then([&] { EXPECT_EQ(TextOf(kPlaceId), "heXllo"); });
  session_.Enter();
  Run();
}

TEST_F(EditControlTest, EditingKeys) {
  struct Step {
    const char* label;
    std::function<void(Session&)> keys;
    const char* expected;
  };
  const Step steps[] = {
      {"typed", [](Session& s) { s.Type("abc"); }, "abc"},
      {"Left twice, then a character",
       [](Session& s) { s.Press(Key::kLeft).Press(Key::kLeft).Type("X"); }, "aXbc"},
      {"Home, Delete", [](Session& s) { s.Press(Key::kHome).Press(Key::kDelete); }, "Xbc"},
      {"Right, Backspace", [](Session& s) { s.Press(Key::kRight).Press(Key::kBackspace); }, "bc"},
      {"End, character", [](Session& s) { s.Press(Key::kEnd).Type("!"); }, "bc!"},
      {"Backspace at the start does nothing",
       [](Session& s) { s.Press(Key::kHome).Press(Key::kBackspace); }, "bc!"},
      {"Delete at the end does nothing", [](Session& s) { s.Press(Key::kEnd).Press(Key::kDelete); },
       "bc!"},
  };
  for (const Step& step : steps) {
    step.keys(session_);
    session_.Then([&step] { EXPECT_EQ(TextOf(kNameId), step.expected) << step.label; });
  }
  session_.Enter();
  Run();
  EXPECT_EQ(session_.Beeps(), 0);
}

TEST_F(EditControlTest, CaretFollowsTheFocusedField) {
  int nameX = 0, nameY = 0, placeX = 0, placeY = 0;
  session_.Type("ab").Then([&] {
    ASSERT_TRUE(session_.Find("Name:", nameX, nameY));
    ASSERT_TRUE(session_.Find("Place:", placeX, placeY));
    // The field starts 40 dialog units, ten cells, right of the label.
    EXPECT_EQ(session_.CellAt(nameX + 10, nameY).ch, 'a');
    EXPECT_EQ(session_.CellAt(nameX + 11, nameY).ch, 'b');
    EXPECT_TRUE(session_.CellAt(nameX + 10, nameY).attr & platform::display::kUnderline);
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Caret(x, y));
    EXPECT_EQ(x, nameX + 12);
    EXPECT_EQ(y, nameY);
  });
  session_.Tab().Type("xyz").Press(Key::kLeft).Then([&] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Caret(x, y));
    EXPECT_EQ(x, placeX + 12);
    EXPECT_EQ(y, placeY);
  });
  // On a button there is no caret.
  session_.Tab().Then([&] {
    int x = 0, y = 0;
    EXPECT_FALSE(session_.Caret(x, y));
  });
  session_.Enter();
  Run();
}

// The caret stands only where its field is seen: not beyond the dialog's client area that clips
// the field, nor on a window stacked over the dialog.
TEST_F(EditControlTest, NoCaretWhereTheFieldIsHidden) {
  session_.Type("abc").Then([&] {
    RECT client{};
    GetWindowRect(openBox, &client);  // the frame is one cell all round
    HWND name = GetDlgItem(openBox, kNameId);
    RECT field{};
    GetWindowRect(name, &field);
    int x = 0, y = 0;
    ASSERT_TRUE(session_.Caret(x, y));
    // Wider, and moved so that the caret after "abc" falls past the client area's right edge.
    int clientWidth = client.right - client.left - 2;
    MoveWindow(name, clientWidth - 2, field.top - client.top - 1, 20, 1, TRUE);
    UpdateWindow(openBox);
  });
  session_.Then([&] {
    int x = 0, y = 0;
    EXPECT_FALSE(session_.Caret(x, y));
    HWND name = GetDlgItem(openBox, kNameId);
    MoveWindow(name, 1, 1, 20, 1, TRUE);
    UpdateWindow(openBox);
    ASSERT_TRUE(session_.Caret(x, y));
    // A window that the dialog's focus does not leave, shown over the caret.
    HWND cover = CreateWindow("static", "", WS_POPUP, x - 1, y, 3, 1, nullptr, nullptr,
                              session_.Instance(), nullptr);
    ShowWindow(cover, SW_SHOWNA);
    EXPECT_EQ(GetFocus(), name);
    UpdateWindow(openBox);
    EXPECT_FALSE(session_.Caret(x, y));
    DestroyWindow(cover);
    UpdateWindow(openBox);
    EXPECT_TRUE(session_.Caret(x, y));
  });
  session_.Enter();
  Run();
}

TEST_F(EditControlTest, GetDlgItemTextCopiesAtMostSizeMinusOneAndTerminates) {
  session_.Type("abcdef").Then([] {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetDlgItemText(openBox, kNameId, buffer, 4), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(buffer[4], '#');  // nothing written past the size
    EXPECT_EQ(GetDlgItemText(openBox, kNameId, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetDlgItemText(openBox, kNameId, buffer, 7), 6);
    EXPECT_STREQ(buffer, "abcdef");
    // No such control: an empty text.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetDlgItemText(openBox, 4711, buffer, 8), 0);
    EXPECT_STREQ(buffer, "");
  });
  session_.Enter();
  Run();
}

// A field given the focus by the program keeps its caret where it was left, as under the real
// API: after a refusal the user goes on where the caret stood.
TEST_F(EditControlTest, FocusGivenBackKeepsTheCaretWhereItWas) {
  session_.Type("abc").Press(Key::kLeft).Press(Key::kLeft).Tab().Then([] {
    SetFocus(GetDlgItem(openBox, kNameId));
  });
  session_.Type("X").Then([] { EXPECT_EQ(TextOf(kNameId), "aXbc"); });
  session_.Enter();
  Run();
}

// A text set puts the caret at its start: the keys typed next go in before it, so a field set
// to 3 and given a 7 reads 73.
TEST_F(EditControlTest, ATextSetLeavesTheCaretAtItsStart) {
  session_.Then([] {
    SetDlgItemInt(openBox, kNameId, 3, FALSE);
    SetFocus(GetDlgItem(openBox, kNameId));
  });
  session_.Type("7").Then([] {
    EXPECT_EQ(TextOf(kNameId), "73");
    SetDlgItemText(openBox, kNameId, "abc");
    EXPECT_EQ(SendDlgItemMessage(openBox, kNameId, EM_GETSEL, 0, 0), MAKELONG(0, 0));
  });
  session_.Enter();
  Run();
}

std::vector<WORD> heardCodes;

LRESULT CALLBACK HearingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) heardCodes.push_back(HIWORD(lParam));
  return DefWindowProc(window, message, wParam, lParam);
}

WNDPROC editProc = nullptr;
LRESULT textAfterNcDestroy = -1;

LRESULT CALLBACK AskingAfterNcDestroyProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProc(editProc, field, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    char text[16] = "unchanged";
    textAfterNcDestroy =
        SendMessage(field, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  }
  return result;
}

// A field made without WS_CHILD still tells the window given as its parent of its changes; and
// once it has had WM_NCDESTROY its text is gone.
TEST_F(EditControlTest, AFieldWithoutWsChildTellsItsParentAndForgetsItsTextAtTheEnd) {
  WNDCLASS wc{};
  wc.lpfnWndProc = HearingProc;
  wc.lpszClassName = "Hearing";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND owner = CreateWindow("Hearing", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 40, 10, nullptr,
                            nullptr, nullptr, nullptr);
  HWND field = CreateWindow("edit", "", WS_POPUP | WS_VISIBLE, 2, 2, 4, 1, owner,
                            reinterpret_cast<HMENU>(9), nullptr, nullptr);
  ASSERT_NE(field, nullptr);
  SendMessage(field, EM_LIMITTEXT, 2, 0);
  heardCodes.clear();
  SendMessage(field, WM_CHAR, 'a', 0);
  SendMessage(field, WM_CHAR, 'b', 0);
  SendMessage(field, WM_CHAR, 'c', 0);
  // Two characters go in, the third is refused.
  heardCodes.resize(std::min<size_t>(heardCodes.size(), 5));
  EXPECT_EQ(heardCodes,
            (std::vector<WORD>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_MAXTEXT}));

  editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AskingAfterNcDestroyProc)));
  DestroyWindow(field);
  EXPECT_EQ(textAfterNcDestroy, 0);
  DestroyWindow(owner);
}

// As the real dialog manager does: Tab or Shift+Tab into a field selects its whole text, shown
// in the highlight colours while the field has the focus; the next key acts on the selection.
TEST_F(EditControlTest, TabIntoAFieldSelectsItsTextForTheNextKey) {
  struct Case {
    const char* label;
    std::function<void(Session&)> keys;
    const char* expected;
  };
  const Case cases[] = {
      {"a character replaces it", [](Session& s) { s.Type("Z"); }, "Z"},
      {"Backspace removes it", [](Session& s) { s.Press(Key::kBackspace); }, ""},
      {"Delete removes it", [](Session& s) { s.Press(Key::kDelete); }, ""},
      {"Left leaves it, the caret one back", [](Session& s) { s.Press(Key::kLeft).Type("X"); },
       "abXc"},
      {"Home leaves it, the caret first", [](Session& s) { s.Press(Key::kHome).Type("X"); },
       "Xabc"},
      {"a paste replaces it", [](Session& s) { s.Paste("Z"); }, "Z"},
      {"EM_SETSEL 0, 0 leaves it, the caret first",
       [](Session& s) {
         s.Then([] { SendDlgItemMessage(openBox, kNameId, EM_SETSEL, 0, 0); }).Type("X");
       },
       "Xabc"},
  };
  const uint32_t highlight = platform::gdi::SysCellColor(COLOR_HIGHLIGHT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Session session;
    TestTemplates templates;
    int x = 0, y = 0;
    session.Type("abc").Tab().Then([&] {
      ASSERT_TRUE(session.Find("Name:", x, y));
      EXPECT_NE(session.CellAt(x + 10, y).bg, highlight);  // the field left has nothing shown
    });
    session.Press(Key::kTab, kShift).Then([&] {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(session.CellAt(x + 10 + i, y).bg, highlight) << i;
      EXPECT_NE(session.CellAt(x + 13, y).bg, highlight);
    });
    c.keys(session);
    session.Then([&] {
      EXPECT_EQ(TextOf(kNameId), c.expected);
      EXPECT_NE(session.CellAt(x + 10, y).bg, highlight);
    });
    session.Enter();
    DialogBox(session.Instance(), "TestBox", nullptr, KeepOpenProc);
    EXPECT_TRUE(session.ScriptDone());
  }
}

}  // namespace
}  // namespace user_test
