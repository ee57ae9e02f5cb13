/*
 * Plays scripted keys and mouse events against the test program and checks what its menu bar,
 * popups and cascades do with them. Calls on a Session queue the script; RunWinMain then runs the
 * program over it, and the Then callbacks look at the program in mid-run. They compare the command
 * ids and menu messages kept in programLog, and the text on the screen. programLog is shared by
 * the tests, so it is reset before a run, and a script ends with Alt+F4 so that WinMain returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"
#include "test_resource_ids.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

// The id is looked up by command, so items inside popups are found through the bar's handle. For
// an unknown id GetMenuState gives -1, all bits set, which would read here as checked, so pass ids
// the menu has.
bool Checked(UINT id) {
  return (GetMenuState(GetMenu(programLog.window), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramLog(); }
  // Runs the test program over the script, closing it with Alt+F4 at the end.
  int Run() {
    // Alt+F4 goes into the script behind whatever the test has queued, so Run comes after the last
    // scripted input.
    session_.Press(Key::kF4, platform::testing::kAlt);
    return session_.RunWinMain();
  }
  Session session_;
};

TEST_F(MenuTest, CheckMenuItemOnBarCommandsAndPopupItemsAnUnknownIdChangesNothing) {
  session_.Then([] {
    HMENU menu = GetMenu(programLog.window);
    struct Case {
      UINT id;
      UINT flags;
      int previous;
    };
    // The rows build on each other: the third finds IDM_MARK checked because the first checked it,
    // and clears it again. 4711 is in no menu, so the call reports -1 instead of an old state.
    for (const Case c : {Case{IDM_MARK, MF_CHECKED, MF_UNCHECKED},   // on the bar
                         Case{IDM_ABOUT, MF_CHECKED, MF_UNCHECKED},  // inside "&File"
                         Case{IDM_MARK, MF_UNCHECKED, MF_CHECKED}, Case{4711, MF_CHECKED, -1}}) {
      EXPECT_EQ(CheckMenuItem(menu, c.id, MF_BYCOMMAND | c.flags), c.previous) << c.id;
    }
    EXPECT_FALSE(Checked(IDM_MARK));
    EXPECT_TRUE(Checked(IDM_ABOUT));
    EXPECT_FALSE(Checked(IDM_EXIT));
    EXPECT_FALSE(Checked(IDM_ADDNOTE));
    EXPECT_EQ(GetMenuState(menu, 4711, MF_BYCOMMAND), static_cast<UINT>(-1));
    CheckMenuItem(menu, IDM_ADDNOTE, MF_BYCOMMAND | MF_CHECKED);
  });
  // The marks on the screen: in the popup's first column; a bar item's is kept but not drawn.
  session_.Then([this] {
    EXPECT_TRUE(Checked(IDM_ADDNOTE));
    // Region takes column, row, width and height. With the window's edge in column 2, File covers
    // columns 4 to 7, Mark 10 to 13 and Add Note 16 to 23.
    EXPECT_EQ(session_.Region(2, 2, 30, 1), "║ File  Mark  Add Note        ");
  });
  session_.Alt('f').Then([this] {
    EXPECT_EQ(session_.Region(2, 2, 30, 5),
              "║ File  Mark  Add Note        \n"
              "║┌─────────────────┐          \n"
              "║│ Exit            │          \n"
              "║│✓About the Tests │          \n"
              "║└─────────────────┘          ");
  });
  session_.Escape().Escape();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(programLog.commands.empty());
}

// All rows run in one session, so each must leave the menu closed for the next; choosing a command
// does that.
TEST_F(MenuTest, KeyboardChoosesCommands) {
  struct Case {
    const char* label;
    std::function<void(Session&)> keys;
    UINT expected;
  };
  const Case cases[] = {
      {"Alt+letter of a bar command sends it at once", [](Session& s) { s.Alt('m'); }, IDM_MARK},
      {"a letter in an open popup chooses its item", [](Session& s) { s.Alt('F').Type("b"); },
       IDM_ABOUT},
      {"F10, arrows, Enter",
       [](Session& s) {
         s.Press(Key::kF10).Press(Key::kRight).Press(Key::kRight).Press(Key::kEnter);
       },
       IDM_ADDNOTE},
      {"Alt alone, Down opens the popup, Down, Enter",
       [](Session& s) {
         // The first Down opens File's popup with Exit lit, the second moves to About the Tests.
         s.Press(Key::kAltAlone).Press(Key::kDown).Press(Key::kDown).Press(Key::kEnter);
       },
       IDM_ABOUT},
      {"a letter on the selected bar", [](Session& s) { s.Press(Key::kF10).Type("a"); },
       IDM_ADDNOTE},
      {"Alt+letter with the bar selected", [](Session& s) { s.Press(Key::kF10).Alt('m'); },
       IDM_MARK},
  };
  for (const Case& c : cases) {
    c.keys(session_);
    // The callback runs later, inside Run. Capturing c by reference works because it names an
    // element of cases, which lives until the test returns.
    session_.Then([&c] {
      EXPECT_EQ(programLog.commands, std::vector<UINT>{c.expected}) << c.label;
      programLog.commands.clear();
    });
  }
  // Escape leaves an open popup, then the bar; nothing is chosen.
  session_.Alt('f').Escape().Escape().Type("e").Then(
      [] { EXPECT_TRUE(programLog.commands.empty()); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(MenuTest, ClicksOnTheBarAndOnPopupItems) {
  int x = 0, y = 0;
  // x and y are filled while the script plays, so the clicks that use them are made inside later
  // steps; a Click queued directly would take the initial 0, 0.
  session_.Then([&] { ASSERT_TRUE(session_.Find("Add Note", x, y)); });
  session_.Then([&] { session_.Click(x, y); });
  session_.Then([&] {
    EXPECT_EQ(programLog.commands, std::vector<UINT>{IDM_ADDNOTE});
    ASSERT_TRUE(session_.Find("File", x, y));
    session_.Click(x, y);
  });
  session_.Then([&] {
    ASSERT_TRUE(session_.Find("About the Tests", x, y)) << session_.Screen();
    session_.Click(x + 3, y);
  });
  session_.Then([&] {
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(programLog.commands, (std::vector<UINT>{IDM_ADDNOTE, IDM_ABOUT}));
    EXPECT_FALSE(session_.Find("About the Tests", x, y));  // the popup closed
  });
  EXPECT_EQ(Run(), 0);
}

// The bar by the mouse as people use it, on the row "║ File  Mark  Add Note": File's popup opens
// below it with Exit on row 4 and "About the Tests" on row 5.
TEST_F(MenuTest, TheBarByTheMouseChoosesOnTheRelease) {
  struct Case {
    const char* label;
    std::function<void(Session&)> mouse;
    std::vector<UINT> commands;
    bool popupOpen;
    WPARAM lit;  // the last item WM_MENUSELECT reported, 0 for no matter
  };
  // Column 5 on row 2 is in File and column 11 in Mark; 40, 15 is off the menu. A third argument
  // of 0 to MouseMove means the left button is held during the move; without it no button is down.
  const Case cases[] = {
      {"press on a title, drag to an item, release there",
       [](Session& s) { s.MouseDown(5, 2).MouseMove(5, 5, 0).MouseUp(5, 5); },
       {IDM_ABOUT},
       false,
       0},
      {"a click on a title leaves its popup open", [](Session& s) { s.Click(5, 2); }, {}, true, 0},
      {"a press on an item chooses nothing before the release",
       [](Session& s) { s.Click(5, 2).MouseDown(5, 5); },
       {},
       true,
       IDM_ABOUT},
      {"a press on an item released off the menu cancels",
       [](Session& s) { s.Click(5, 2).MouseDown(5, 5).MouseMove(40, 15, 0).MouseUp(40, 15); },
       {},
       false,
       0},
      {"the pointer over an item lights it",
       [](Session& s) { s.Click(5, 2).MouseMove(6, 5); },
       {},
       true,
       IDM_ABOUT},
      {"the pointer over another title selects it instead",
       [](Session& s) { s.Click(5, 2).MouseMove(11, 2); },
       {},
       false,
       IDM_MARK},
      {"a bar command is chosen on the release",
       [](Session& s) { s.Click(11, 2); },
       {IDM_MARK},
       false,
       0},
      {"a bar command pressed and released off it is not",
       [](Session& s) { s.MouseDown(11, 2).MouseMove(40, 15, 0).MouseUp(40, 15); },
       {},
       false,
       0},
      {"a second click on the open title closes it",
       [](Session& s) { s.Click(5, 2).Click(5, 2); },
       {},
       false,
       0},
  };
  for (const Case& c : cases) {
    ResetProgramLog();
    Session session;
    c.mouse(session);
    session.Then([&] {
      int x = 0, y = 0;
      EXPECT_EQ(programLog.commands, c.commands) << c.label;
      EXPECT_EQ(session.Find("About the Tests", x, y), c.popupOpen) << c.label;
      if (c.lit) {
        // back() needs a non-empty vector. A failed ASSERT leaves just this callback, so the
        // Escapes and Alt+F4 still play and WinMain returns.
        ASSERT_FALSE(programLog.menuSelects.empty()) << c.label;
        EXPECT_EQ(programLog.menuSelects.back().first, c.lit) << c.label;
      }
    });
    // Whatever is still open closes; the keys go to the window then.
    session.Escape().Escape().Press(Key::kF4, platform::testing::kAlt);
    EXPECT_EQ(session.RunWinMain(), 0) << c.label;
  }
}

// A popup inside a popup, from a template or made at run time: File's popup on rows 4 to 6
// (Open, Recent, Quit), Recent's cascade right of it on rows 5 and 6 (One, Two).
HMENU CascadeMenu(bool fromTemplate) {
  // Both ways have to give the same ids, 1 Open, 2 One, 3 Two and 4 Quit, as the cascade tests
  // expect the same commands of either.
  if (fromTemplate) return LoadMenu(programLog.instance, "TestCascade");
  HMENU recent = CreatePopupMenu();
  AppendMenu(recent, MF_STRING, 2, "&One");
  AppendMenu(recent, MF_STRING, 3, "&Two");
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, 1, "&Open");
  // With MF_POPUP the id argument carries the submenu's handle, so Recent has no command id of its
  // own.
  AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
  AppendMenu(file, MF_STRING, 4, "&Quit");
  HMENU bar = CreateMenu();
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  return bar;
}

TEST_F(MenuTest, CascadesOpenByKeysAndMouse) {
  struct Case {
    const char* label;
    std::function<void(Session&)> steps;
    std::vector<UINT> commands;
  };
  const Case cases[] = {
      {"Down to Recent, Right opens it with One lit, Down, Enter",
       [](Session& s) {
         s.Alt('f').Press(Key::kDown).Press(Key::kRight).Press(Key::kDown).Enter();
       },
       {3}},
      {"the letters of both", [](Session& s) { s.Alt('f').Type("rt"); }, {3}},
      {"Left and Escape close only the cascade",
       [](Session& s) { s.Alt('f').Type("r").Press(Key::kLeft).Type("r").Escape().Type("q"); },
       {4}},
      {"the pointer on Recent opens it; a click on Two chooses it",
       [](Session& s) { s.Click(5, 2).MouseMove(5, 5).MouseMove(18, 6).Click(18, 6); },
       {3}},
      {"pressed on File, dragged through Recent to One, released there",
       [](Session& s) { s.MouseDown(5, 2).MouseMove(5, 5, 0).MouseMove(18, 5, 0).MouseUp(18, 5); },
       {2}},
      {"released on Recent itself, nothing is chosen and the cascade stays",
       [](Session& s) {
         // File's popup takes columns 3 to 15, so the cascade's frame starts at 16; its top edge
         // is on row 4 to put One level with Recent on row 5.
         s.MouseDown(5, 2).MouseMove(5, 5, 0).MouseUp(5, 5).Then([&s] {
           EXPECT_EQ(s.Region(16, 4, 7, 4),
                     "┌─────┐\n"
                     "│ One │\n"
                     "│ Two │\n"
                     "└─────┘");
         });
         // Cascade, popup and bar are up to three levels to leave, and the two Escapes at the end
         // of the loop cover only two.
         s.Escape().Escape();
       },
       {}},
  };
  for (const bool fromTemplate : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (fromTemplate ? ", from a template" : ", at run time"));
      ResetProgramLog();
      Session session;
      // Queued before the row's steps, which need the cascade menu in place. SetMenu does not free
      // the menu it replaces, so the old one is destroyed, after the window has let go of it.
      session.Then([&] {
        HMENU old = GetMenu(programLog.window);
        ASSERT_TRUE(SetMenu(programLog.window, CascadeMenu(fromTemplate)));
        DestroyMenu(old);
      });
      c.steps(session);
      session.Then([&] { EXPECT_EQ(programLog.commands, c.commands); });
      session.Escape().Escape().Press(Key::kF4, platform::testing::kAlt);
      EXPECT_EQ(session.RunWinMain(), 0);
    }
}

TEST_F(MenuTest, ACascadeStandsRightOfItsItemWithAnArrowThere) {
  session_.Then([] {
    HMENU old = GetMenu(programLog.window);
    SetMenu(programLog.window, CascadeMenu(true));
    DestroyMenu(old);
  });
  session_.Alt('f').Type("r").Then([this] {
    EXPECT_EQ(session_.Region(2, 2, 21, 6),
              "║ File               \n"
              "║┌───────────┐       \n"
              "║│ Open      │┌─────┐\n"
              "║│ Recent  → ││ One │\n"
              "║│ Quit      ││ Two │\n"
              "║└───────────┘└─────┘");
    // Recent's popup told as it opens, after the bar's.
    EXPECT_EQ(programLog.menuInits,
              (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP, WM_INITMENUPOPUP}));
  });
  session_.Escape().Escape().Escape();
  EXPECT_EQ(Run(), 0);
}

TEST_F(MenuTest, MnemonicsAreUnderlined) {
  session_.Then([this] {
    int x = 0, y = 0;
    ASSERT_TRUE(session_.Find("Mark", x, y));
    // M is the letter Alt+m answers to; the cell after it shows that the line is under one letter,
    // not the whole title.
    EXPECT_TRUE(session_.CellAt(x, y).attr & platform::display::kUnderline);
    EXPECT_FALSE(session_.CellAt(x + 1, y).attr & platform::display::kUnderline);
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace user_test
