/*
 * Checks the message box's button sets, default buttons, icons and modality by calling MessageBox
 * directly, with no program around it. MessageBox returns only when the box is answered, so the
 * keys and the steps that look at the screen are queued on a Session beforehand and play while the
 * box is up. The return value then tells which button was chosen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::kAlt;
using platform::testing::Session;

// Escape answers IDCANCEL where the box has a Cancel button, IDOK for OK alone, and nothing for
// the sets with neither, whose box stays until a button is chosen (Enter here, on the first).
TEST(MessageBoxStylesTest, EachButtonSetAnswersEscapeAndEnterAsTheRealCallDocumentsIt) {
  // The default button stands in angle brackets, the others in square ones, and the buttons of a
  // set share one width: OK takes 8 columns alone but 10 beside Cancel. An onEscape of 0 means
  // that Escape leaves the box open.
  const struct {
    UINT type;
    const char* buttons;
    int onEscape;
    int onEscapeThenEnter;
  } cases[] = {
      {MB_OK, "<  OK  >", IDOK, IDOK},
      {MB_OKCANCEL, "<   OK   >  [ Cancel ]", IDCANCEL, IDCANCEL},
      {MB_ABORTRETRYIGNORE, "< Abort  >  [ Retry  ]  [ Ignore ]", 0, IDABORT},
      {MB_YESNOCANCEL, "<  Yes   >  [   No   ]  [ Cancel ]", IDCANCEL, IDCANCEL},
      {MB_YESNO, "< Yes  >  [  No  ]", 0, IDYES},
      {MB_RETRYCANCEL, "< Retry  >  [ Cancel ]", IDCANCEL, IDCANCEL},
      {MB_CANCELTRYCONTINUE, "<  Cancel   >  [ Try Again ]  [ Continue  ]", IDCANCEL, IDCANCEL},
  };
  for (const auto& c : cases) {
    Session session;
    session.Then([&] {
      int x = 0, y = 0;
      EXPECT_TRUE(session.Find(c.buttons, x, y)) << c.type << "\n" << session.Screen();
    });
    session.Escape();
    // Queued just for the sets that ignore Escape. Elsewhere the box would be gone before the key
    // was used, and ScriptDone would fail below.
    if (c.onEscape == 0) session.Enter();
    EXPECT_EQ(MessageBox(nullptr, "Go on?", "Asking", c.type), c.onEscapeThenEnter) << c.type;
    EXPECT_TRUE(session.ScriptDone()) << c.type;
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(session.MessageBoxes().size(), 1u);
    EXPECT_EQ(session.MessageBoxes()[0].type, c.type);
  }
}

TEST(MessageBoxStylesTest, TheDefaultButtonTheLettersAndTheArrowsChooseAButton) {
  // Each script ends in a key that answers the box. Tab and Right both move from Yes to No, a
  // letter chooses its button with or without Alt, and Space pushes the button that has the focus,
  // here Retry.
  const struct {
    UINT type;
    std::function<void(Session&)> keys;
    int result;
  } cases[] = {
      {MB_YESNO | MB_DEFBUTTON2, [](Session& s) { s.Enter(); }, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, [](Session& s) { s.Enter(); }, IDCANCEL},
      // A default the set lacks is its first button.
      {MB_YESNO | MB_DEFBUTTON3, [](Session& s) { s.Enter(); }, IDYES},
      {MB_OK | MB_DEFBUTTON2, [](Session& s) { s.Enter(); }, IDOK},
      {MB_YESNOCANCEL, [](Session& s) { s.Tab().Enter(); }, IDNO},
      {MB_YESNOCANCEL, [](Session& s) { s.Press(Key::kRight).Enter(); }, IDNO},
      {MB_YESNO, [](Session& s) { s.Type("n"); }, IDNO},
      {MB_ABORTRETRYIGNORE, [](Session& s) { s.Alt('i'); }, IDIGNORE},
      {MB_RETRYCANCEL, [](Session& s) { s.Type(" "); }, IDRETRY},
  };
  for (const auto& c : cases) {
    Session session;
    c.keys(session);
    EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.result) << c.type;
  }
}

TEST(MessageBoxStylesTest, AnIconStandsLeftOfTheText) {
  const struct {
    UINT type;
    const char* rows;
  } cases[] = {
      {MB_ICONHAND, "╔═══╗\n║ X ║\n╚═══╝"},
      {MB_ICONQUESTION, "┌───┐\n│ ? │\n└───┘"},
      {MB_ICONEXCLAMATION, "┌───┐\n│ ! │\n└───┘"},
      {MB_ICONASTERISK, "┌───┐\n│ i │\n└───┘"},
  };
  for (const auto& c : cases) {
    Session session;
    session.Then([&] {
      int x = 0, y = 0;
      // The icon is 5 columns wide and 2 blank ones follow, so its left edge is 7 columns before
      // the text.
      ASSERT_TRUE(session.Find("Disk full", x, y)) << session.Screen();
      // Two blank columns between the icon and the text, the icon's top on the text's row.
      EXPECT_EQ(session.Region(x - 7, y, 5, 3), c.rows) << session.Screen();
      int bx = 0, by = 0;
      ASSERT_TRUE(session.Find("<  OK  >", bx, by));
      // The icon fills rows y to y + 2 and row y + 3 is blank, which puts the button on y + 4
      // although the text takes a single row.
      EXPECT_EQ(by, y + 4);  // a blank row under the icon's three
    });
    session.Enter();
    EXPECT_EQ(MessageBox(nullptr, "Disk full", "Saving", MB_OK | c.type), IDOK);
  }
}

TEST(MessageBoxStylesTest, AnUnknownButtonSetShowsNothingAndFails) {
  Session session;
  // The sets run from MB_OK, 0, to MB_CANCELTRYCONTINUE, 6, so 7 is the first value past them. No
  // key is queued, since no box should wait for one.
  EXPECT_EQ(MessageBox(nullptr, "text", "caption", 7), 0);
  // The button set is the low four bits, so an icon flag beside them doesn't make 0x0F a known
  // set.
  EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_ICONHAND | 0x0F), 0);
  EXPECT_TRUE(session.MessageBoxes().empty());
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

TEST(MessageBoxStylesTest, ModalityFlagsDisableTheOwnerOrTheWholeTask) {
  // One Session serves all the cases here, because both windows are made once and used throughout.
  Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = PlainProc;
  // The same instance is given to CreateWindow, which looks the class up by it.
  wc.hInstance = session.Instance();
  wc.lpszClassName = "MbOwner";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND first = CreateWindow("MbOwner", "First", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 30, 10,
                            nullptr, nullptr, session.Instance(), nullptr);
  HWND second = CreateWindow("MbOwner", "Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 0, 30, 10,
                             nullptr, nullptr, session.Instance(), nullptr);
  // With an owner, that window alone is disabled. With none, MB_APPLMODAL disables neither window,
  // while MB_TASKMODAL disables both.
  const struct {
    HWND owner;
    UINT mode;
    bool firstEnabled, secondEnabled;
  } cases[] = {
      {first, MB_APPLMODAL, false, true},
      {first, MB_SYSTEMMODAL, false, true},
      {nullptr, MB_APPLMODAL, true, true},
      {nullptr, MB_TASKMODAL, false, false},
  };
  for (const auto& c : cases) {
    // The windows are disabled only while the box is up, so their state has to be read in a step.
    session.Then([&] {
      EXPECT_EQ(IsWindowEnabled(first) != FALSE, c.firstEnabled) << c.mode;
      EXPECT_EQ(IsWindowEnabled(second) != FALSE, c.secondEnabled) << c.mode;
    });
    session.Enter();
    EXPECT_EQ(MessageBox(c.owner, "text", "caption", MB_OK | c.mode), IDOK) << c.mode;
    EXPECT_TRUE(session.ScriptDone()) << c.mode;
    // Both must be enabled again, also because the next case starts from that state.
    EXPECT_TRUE(IsWindowEnabled(first));
    EXPECT_TRUE(IsWindowEnabled(second));
  }
}

}  // namespace
}  // namespace user_test
