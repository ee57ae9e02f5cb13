/*
 * Checks a plain OK message box: its drawing, the keys and the click that dismiss it, the record
 * the Session keeps of it, and its hold on an owner window. Input is queued before MessageBox is
 * called, because the call blocks until the box is answered and plays the script meanwhile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

TEST(MessageBoxTest, ShowsTextCaptionAndOneOkButtonAndIsRecorded) {
  Session session;
  session.Then([&] {
    // The box is 24 by 7 and centred on the 80 by 25 screen: (80 - 24) / 2 is column 28 and (25 -
    // 7) / 2 is row 9. The caption sits in the top border.
    EXPECT_EQ(session.Region(28, 9, 24, 7),
              "╔   Cannot open file   ╗\n"
              "║                      ║\n"
              "║  skelmint.dat        ║\n"
              "║                      ║\n"
              "║       <  OK  >       ║\n"
              "║                      ║\n"
              "╚══════════════════════╝");
  });
  session.Enter();
  EXPECT_EQ(MessageBox(nullptr, "skelmint.dat", "Cannot open file", MB_OK), IDOK);
  ASSERT_EQ(session.MessageBoxes().size(), 1u);
  EXPECT_EQ(session.MessageBoxes()[0].text, "skelmint.dat");
  EXPECT_EQ(session.MessageBoxes()[0].caption, "Cannot open file");
  EXPECT_EQ(session.MessageBoxes()[0].owner, nullptr);
  // Gone from the screen once dismissed.
  int x = 0, y = 0;
  EXPECT_FALSE(session.Find("skelmint.dat", x, y));
}

TEST(MessageBoxTest, EnterSpaceEscapeOrAClickOnOkDismissIt) {
  struct Case {
    const char* label;
    std::function<void(Session&)> keys;
  };
  const Case cases[] = {
      {"Enter", [](Session& s) { s.Enter(); }},
      {"Space", [](Session& s) { s.Type(" "); }},
      {"Escape", [](Session& s) { s.Escape(); }},
      {"click on OK",
       [](Session& s) {
         // The button's place can be searched for only while the box is shown, hence a step that
         // finds it and then clicks.
         s.Then([&s] {
           int x = 0, y = 0;
           ASSERT_TRUE(s.Find("OK", x, y));
           s.Click(x, y);
         });
       }},
  };
  for (const Case& c : cases) {
    Session session;
    // A key that does not dismiss comes first: the box stays.
    session.Type("q");
    c.keys(session);
    EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_OK), IDOK) << c.label;
    // Had "q" dismissed the box, the key or click after it would be left over and this would fail,
    // though the result was still IDOK.
    EXPECT_TRUE(session.ScriptDone()) << c.label;
  }
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

TEST(MessageBoxTest, IsModalToItsOwnerAndLongTextsAreBrokenIntoLines) {
  Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = PlainProc;
  // hInstance stays null from the initializer, matching the null instance given to CreateWindow.
  wc.lpszClassName = "Plain";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND owner =
      CreateWindow("Plain", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                   CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  // At 95 characters this can't fit on one row of an 80 column screen.
  const std::string text =
      "File exists and is not a directory -- choose a different directory, and then press OK "
      "once more";
  session.Then([&] {
    EXPECT_FALSE(IsWindowEnabled(owner));
    int x = 0, y = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(session.Find("File exists", x, y)) << session.Screen();
    ASSERT_TRUE(session.Find("once more", x2, y2)) << session.Screen();
    // The end of the text must stand on a lower row than its start, which shows that it was
    // broken.
    EXPECT_GT(y2, y);
  });
  session.Enter();
  MessageBox(owner, text.c_str(), "", MB_OK);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // Dismissing the box also hands activation back to its owner.
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(session.MessageBoxes().at(0).owner, owner);
  EXPECT_EQ(session.MessageBoxes().at(0).caption, "");

  // Regression: a box owned by a window that something else had disabled (a modal dialog running
  // further out) enabled that window again when dismissed.
  EnableWindow(owner, FALSE);
  // The first box used up the earlier Enter, so the second needs its own.
  session.Enter();
  MessageBox(owner, "again", "", MB_OK);
  EXPECT_FALSE(IsWindowEnabled(owner));
}

}  // namespace
}  // namespace user_test
