// Menus built while the program runs: a bar and popups made item by item and changed, the
// window's own system menu with items of the program's, a popup tracked anywhere on the screen,
// and the messages that tell the program what the user has lit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_program.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

// kAdded also serves as a system menu item. Windows uses the low four bits of a WM_SYSCOMMAND id
// itself, so they are zero here: 0x1230 & 0xFFF0 is still 0x1230.
constexpr UINT kOpen = 301, kSave = 302, kQuit = 303, kAbout = 304, kAdded = 0x1230;

// File (Open, a separator, Save greyed, Quit) and Help (About) on a bar of their own.
HMENU MakeBar() {
  HMENU file = CreatePopupMenu();
  AppendMenu(file, MF_STRING, kOpen, "&Open");
  AppendMenu(file, MF_SEPARATOR, 0, nullptr);
  AppendMenu(file, MF_STRING | MF_GRAYED, kSave, "&Save");
  AppendMenu(file, MF_STRING, kQuit, "&Quit");
  HMENU bar = CreateMenu();
  // With MF_POPUP the id argument carries the popup's handle. From here the bar owns the popup, so
  // destroying the bar destroys both, and callers need to keep only the one handle.
  AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
  // Although labelled Help, this is a plain command on the bar with no popup behind it, so
  // GetSubMenu(bar, 1) gives null.
  AppendMenu(bar, MF_STRING, kAbout, "&Help");
  return bar;
}

// Joins the returned length and the label so one comparison checks both, as in "5:&Quit", where
// the ampersand counts. A failed lookup leaves the buffer alone and so reads "0:unchanged".
std::string Text(HMENU menu, UINT id, UINT flags) {
  char buffer[32] = "unchanged";
  int length = GetMenuString(menu, id, buffer, sizeof buffer, flags);
  return std::to_string(length) + ":" + buffer;
}

class RuntimeMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramLog(); }
  // Closes the script with Alt+F4 and runs it. Locals that the steps capture by reference must
  // stay alive until this returns.
  int Run() {
    session_.Press(Key::kF4, platform::testing::kAlt);
    return session_.RunWinMain();
  }
  Session session_;
};

TEST_F(RuntimeMenuTest, ItemsAreMadeFoundChangedAndTakenAway) {
  session_.Then([] {
    HMENU bar = MakeBar();
    HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(file), 4);
    EXPECT_EQ(GetMenuItemID(file, 0), kOpen);
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1));  // a popup has no command
    EXPECT_EQ(Text(bar, kQuit, MF_BYCOMMAND), "5:&Quit");     // found inside the popup
    EXPECT_EQ(Text(bar, 0, MF_BYPOSITION), "5:&File");
    // Without a buffer the call still reports the full length, ampersand included, so a caller can
    // measure first.
    EXPECT_EQ(GetMenuString(bar, kQuit, nullptr, 0, MF_BYCOMMAND), 5);
    char small[4];
    // Four bytes hold three characters and the NUL, and the result is the count copied, not the
    // full length of 5.
    EXPECT_EQ(GetMenuString(bar, kQuit, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Qu");
    EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuState(bar, kSave, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));

    // Inserted before an item found by command, or by position; past the end appends.
    EXPECT_TRUE(InsertMenu(bar, kQuit, MF_BYCOMMAND | MF_STRING, 305, "&Print"));
    // Position 0 puts the item ahead of Open. The two state flags given here are read back below
    // by command.
    EXPECT_TRUE(
        InsertMenu(file, 0, MF_BYPOSITION | MF_STRING | MF_CHECKED | MF_HILITE, 306, "&New"));
    EXPECT_TRUE(InsertMenu(file, 99, MF_BYPOSITION | MF_STRING, 307, "E&xit"));
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(file); ++i) ids.push_back(GetMenuItemID(file, i));
    // From Open, separator, Save, Quit: 305 went in before Quit, though it was asked for through
    // the bar, 306 went to the front, and 307, at position 99, to the end. The separator reports
    // id 0.
    EXPECT_EQ(ids, (std::vector<UINT>{306, kOpen, 0, kSave, 305, kQuit, 307}));
    EXPECT_EQ(GetMenuState(file, 306, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_HILITE));

    // The highlight given to an item made or changed is kept, as the other states are.
    EXPECT_TRUE(ModifyMenu(bar, kAbout, MF_BYCOMMAND | MF_STRING | MF_HILITE, kAbout, "&About"));
    EXPECT_EQ(Text(bar, kAbout, MF_BYCOMMAND), "6:&About");
    EXPECT_EQ(GetMenuState(bar, kAbout, MF_BYCOMMAND), static_cast<UINT>(MF_HILITE));
    EXPECT_TRUE(AppendMenu(bar, MF_STRING | MF_HILITE, 308, "&Lit"));
    EXPECT_EQ(GetMenuState(bar, 308, MF_BYCOMMAND), static_cast<UINT>(MF_HILITE));
    EXPECT_TRUE(RemoveMenu(file, 307, MF_BYCOMMAND));
    EXPECT_TRUE(DeleteMenu(file, 0, MF_BYPOSITION));
    // Seven items less 307, removed by command, and 306, deleted from the front.
    EXPECT_EQ(GetMenuItemCount(file), 5);

    // Taking the popup off the bar: RemoveMenu leaves it to the caller, DeleteMenu destroys it.
    EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
    // The popup is off the bar but its handle still works, which is what allows it to be inserted
    // again. Dropping the handle at this point would leak it.
    EXPECT_EQ(GetMenuItemCount(file), 5);
    EXPECT_TRUE(
        InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File"));
    EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
    // A count of -1 is the answer for a dead handle; an empty menu would give 0.
    EXPECT_EQ(GetMenuItemCount(file), -1);
    EXPECT_TRUE(DestroyMenu(bar));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, BadHandlesAndItemsGetTheFailureValues) {
  session_.Then([] {
    HMENU bar = MakeBar();
    // A destroyed handle is used rather than null, as this is what a program holds when it keeps a
    // menu too long.
    HMENU gone = CreateMenu();
    DestroyMenu(gone);
    char buffer[8] = "kept";
    EXPECT_FALSE(AppendMenu(gone, MF_STRING, 1, "x"));
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(gone), "x"));
    // A menu inside itself would be a loop, and a search by command, which goes down into popups,
    // would have no end.
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(bar), "itself"));
    EXPECT_FALSE(InsertMenu(bar, 999, MF_BYCOMMAND | MF_STRING, 1, "x"));
    EXPECT_FALSE(ModifyMenu(bar, 999, MF_BYCOMMAND | MF_STRING, 1, "x"));
    EXPECT_FALSE(DeleteMenu(bar, 5, MF_BYPOSITION));
    EXPECT_FALSE(RemoveMenu(gone, 0, MF_BYPOSITION));
    EXPECT_EQ(GetSubMenu(gone, 0), nullptr);
    EXPECT_EQ(GetSubMenu(bar, -1), nullptr);
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    // A position past the end gives the same value as a popup does, so this result alone does not
    // tell the two apart.
    EXPECT_EQ(GetMenuItemID(bar, 7), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuString(bar, 999, buffer, sizeof buffer, MF_BYCOMMAND), 0);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(GetSystemMenu(nullptr, FALSE), nullptr);
    // These two calls each spoil one argument: a dead menu with a good window, then a good popup
    // with no window.
    EXPECT_FALSE(TrackPopupMenu(gone, 0, 0, 0, 0, programLog.window, nullptr));
    EXPECT_FALSE(TrackPopupMenu(GetSubMenu(bar, 0), 0, 0, 0, 0, nullptr, nullptr));
    DestroyMenu(bar);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, ABarMadeAtRunTimeIsShownAndChosenFromWithItsMessages) {
  session_.Then([] {
    // SetMenu does not destroy the menu it replaces, so the old handle is fetched beforehand and
    // destroyed only once the window no longer uses it. The new bar goes with its window.
    HMENU old = GetMenu(programLog.window);
    ASSERT_TRUE(SetMenu(programLog.window, MakeBar()));
    DestroyMenu(old);
  });
  // The region is read in a step of its own, while the popup is still open and waiting for keys.
  session_.Alt('f').Then([this] {
    EXPECT_EQ(session_.Region(2, 2, 12, 6),
              "║ File  Help\n"
              "║┌──────┐   \n"
              "║│ Open │   \n"
              "║├──────┤   \n"
              "║│ Save │   \n"
              "║│ Quit │   ");
  });
  // Opening the popup by key lights its first item, Open. One Down is then enough to reach Quit,
  // since neither the separator nor the greyed Save can be lit.
  session_.Press(Key::kDown).Press(Key::kEnter);
  session_.Then([] {
    EXPECT_EQ(programLog.commands, (std::vector<UINT>{kQuit}));  // past the separator and Save
    EXPECT_EQ(programLog.menuInits, (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP}));
    // Open lit, then Quit, then the menu closing: the era's form, command and flags with menu.
    ASSERT_EQ(programLog.menuSelects.size(), 3u);
    HMENU file = GetSubMenu(GetMenu(programLog.window), 0);
    EXPECT_EQ(programLog.menuSelects[0].first, kOpen);
    EXPECT_EQ(LOWORD(programLog.menuSelects[0].second), MF_HILITE);
    // The message has only 16 bits for the menu, so the handle is cut to a WORD before comparing.
    EXPECT_EQ(HIWORD(programLog.menuSelects[0].second),
              static_cast<WORD>(reinterpret_cast<uintptr_t>(file)));
    EXPECT_EQ(programLog.menuSelects[1].first, kQuit);
    EXPECT_EQ(programLog.menuSelects[2].first, 0);
    // Flags of 0xFFFF with no menu in the high word are how WM_MENUSELECT says that the menu has
    // closed.
    EXPECT_EQ(programLog.menuSelects[2].second, MAKELONG(0xFFFF, 0));
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, AHelpItemStandsAtTheRightEndAndHiliteMenuItemLightsAnItem) {
  // These are shared between steps that run later, so they live in the test body and are captured
  // by reference.
  HMENU bar = nullptr;
  int x = 0, y = 0;
  session_.Then([&] {
    HMENU old = GetMenu(programLog.window);
    bar = MakeBar();
    AppendMenu(bar, MF_STRING | MF_HELP, kAdded, "&Index");
    ASSERT_TRUE(SetMenu(programLog.window, bar));
    DestroyMenu(old);
    EXPECT_EQ(GetMenuState(bar, kAdded, MF_BYCOMMAND), static_cast<UINT>(MF_HELP));
  });
  // A step runs when the loop waits for input, with no paint left due. The new bar is therefore on
  // the screen here, which it need not be within the step that set it.
  session_.Then([&] {
    ASSERT_TRUE(session_.Find("Index", x, y));
    // x is the column of the "I", so x + 5 is the cell just after the five letters: one blank,
    // then the frame.
    EXPECT_EQ(session_.Region(x + 5, y, 2, 1), " ║") << "flush with the frame";
    EXPECT_EQ(session_.Region(2, y, 12, 1), "║ File  Help");
    // Column 4 is the "F" of File, which is not lit here and so gives the colour of a plain item.
    // Column 10, read below, is the "H" of Help.
    const uint32_t plain = session_.CellAt(4, y).bg;
    EXPECT_TRUE(HiliteMenuItem(programLog.window, bar, 1, MF_BYPOSITION | MF_HILITE));
    EXPECT_TRUE(GetMenuState(bar, kAbout, MF_BYCOMMAND) & MF_HILITE);
    // The screen is read in the same step as the call, so HiliteMenuItem has to redraw the item at
    // once and not leave it to a later paint.
    EXPECT_NE(session_.CellAt(10, y).bg, plain);
    EXPECT_TRUE(HiliteMenuItem(programLog.window, bar, kAbout, MF_BYCOMMAND | MF_UNHILITE));
    EXPECT_FALSE(GetMenuState(bar, kAbout, MF_BYCOMMAND) & MF_HILITE);
    EXPECT_EQ(session_.CellAt(10, y).bg, plain);
    EXPECT_FALSE(HiliteMenuItem(programLog.window, bar, 4711, MF_BYCOMMAND | MF_HILITE));
    EXPECT_FALSE(HiliteMenuItem(nullptr, bar, 1, MF_BYPOSITION | MF_HILITE));
    session_.Click(x, y);
  });
  session_.Then([] { EXPECT_EQ(programLog.commands, std::vector<UINT>{kAdded}); });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, ItemsAddedToTheSystemMenuSendSystemCommands) {
  session_.Then([] {
    HMENU system = GetSystemMenu(programLog.window, FALSE);
    ASSERT_NE(system, nullptr);
    // The first call makes the window's own copy and later ones return it. A new copy each time
    // would lose the items added through an earlier handle.
    EXPECT_EQ(GetSystemMenu(programLog.window, FALSE), system);  // the same copy
    AppendMenu(system, MF_SEPARATOR, 0, nullptr);
    AppendMenu(system, MF_STRING, kAdded, "&Added");
  });
  session_.Alt(' ').Then([this] {
    int x = 0, y = 0;
    EXPECT_TRUE(session_.Find("Added", x, y)) << session_.Screen();
    EXPECT_EQ(programLog.menuInits, (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP}));
  });
  // The letter is the mnemonic of the added item, and works only because the menu opened by
  // Alt+Space is still waiting for a key.
  session_.Type("a").Then([] {
    // Opening the menu from the keyboard is itself a system command, so SC_KEYMENU comes before
    // the item's own id.
    EXPECT_EQ(programLog.sysCommands, (std::vector<WPARAM>{SC_KEYMENU, kAdded}));
    EXPECT_TRUE(programLog.commands.empty());
    // Reverting takes the program's items away again.
    EXPECT_EQ(GetSystemMenu(programLog.window, TRUE), nullptr);
  });
  session_.Alt(' ').Then([this] {
    int x = 0, y = 0;
    EXPECT_FALSE(session_.Find("Added", x, y));
  });
  // The menu reopened above is still taking the keys, so it is closed before Run adds Alt+F4.
  session_.Escape();
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, APopupTrackedAnywhereGivesItsChoice) {
  // The result is a BOOL by type, but with TPM_RETURNCMD it holds the id of the chosen item, or 0
  // for none. Without that flag it tells success, and the id arrives as a WM_COMMAND instead.
  struct Case {
    const char* what;
    UINT flags;
    std::function<void(Session&)> keys;
    BOOL result;
    std::vector<UINT> commands;
  };
  // The popup is tracked at column 30, row 10, where its frame is drawn. Its first item is thus on
  // row 11 and the labels begin at column 32, the column pressed in the mouse cases.
  const Case cases[] = {
      {"posted as a command",
       0,
       [](Session& s) { s.Press(Key::kDown).Press(Key::kEnter); },
       TRUE,
       {kQuit}},
      {"returned instead", TPM_RETURNCMD, [](Session& s) { s.Type("o"); }, kOpen, {}},
      {"nothing chosen", TPM_RETURNCMD, [](Session& s) { s.Escape(); }, 0, {}},
      {"a click outside closes it", TPM_RETURNCMD, [](Session& s) { s.Click(70, 20); }, 0, {}},
      // Open on row 11, a separator, Save greyed on row 13, Quit on row 14.
      {"the release of a press on an item chooses it",
       TPM_RETURNCMD,
       [](Session& s) { s.MouseDown(32, 14).MouseUp(32, 14); },
       kQuit,
       {}},
      {"pressed on one item and released on another, the other",
       TPM_RETURNCMD,
       [](Session& s) { s.MouseDown(32, 11).MouseMove(32, 14, 0).MouseUp(32, 14); },
       kQuit,
       {}},
      {"pressed on an item and released off the popup, nothing",
       TPM_RETURNCMD,
       [](Session& s) { s.MouseDown(32, 11).MouseMove(70, 20, 0).MouseUp(70, 20); },
       0,
       {}},
      {"a release after no press on it, as of the press that opened it, leaves it open",
       TPM_RETURNCMD,
       [](Session& s) {
         // The region is read between the release and Escape, so it shows that the popup outlived
         // the release. Escape then ends it with the expected 0.
         s.MouseUp(32, 11).Then([&s] { EXPECT_EQ(s.Region(32, 11, 4, 1), "Open"); }).Escape();
       },
       0,
       {}},
      {"a greyed item released on is not chosen",
       TPM_RETURNCMD,
       [](Session& s) { s.MouseDown(32, 13).MouseUp(32, 13).Escape(); },
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramLog();
    Session session;
    HMENU bar = nullptr;
    // No case expects -1, so a check that runs before TrackPopupMenu has returned fails and cannot
    // pass by chance.
    BOOL result = -1;
    std::string screen;
    session.Then([&] {
      bar = MakeBar();
      // The popup's loop takes the keys that follow in the script.
      result = TrackPopupMenu(GetSubMenu(bar, 0), c.flags, 30, 10, 0, programLog.window, nullptr);
    });
    c.keys(session);
    // Queued after the keys, this step should run once they have closed the popup, and only then
    // may its menu be destroyed.
    session.Then([&] {
      EXPECT_EQ(result, c.result);
      DestroyMenu(bar);
    });
    session.Press(Key::kF4, platform::testing::kAlt);
    EXPECT_EQ(session.RunWinMain(), 0);
    EXPECT_EQ(programLog.commands, c.commands);
  }
}

TEST_F(RuntimeMenuTest, AMenuBreakStartsAColumn) {
  HMENU popup = nullptr;
  session_.Then([&] {
    popup = CreatePopupMenu();
    AppendMenu(popup, MF_STRING, kOpen, "&Open");
    AppendMenu(popup, MF_STRING | MF_CHECKED, kSave, "&Save");
    // MF_MENUBARBREAK starts a column behind a vertical line; MF_MENUBREAK, used for About, starts
    // one without a line. The separator between them is drawn across its own column only.
    AppendMenu(popup, MF_STRING | MF_MENUBARBREAK, kQuit, "&Quit");
    AppendMenu(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenu(popup, MF_STRING | MF_MENUBREAK, kAbout, "&About");
    TrackPopupMenu(popup, 0, 10, 5, 0, programLog.window, nullptr);
  });
  session_.Then([this] {
    // Open and Save; Quit over a separator after a line; About on its own.
    EXPECT_EQ(session_.Region(10, 5, 23, 4),
              "┌─────────────────────┐\n"
              "│ Open │ Quit   About │\n"
              "│✓Save │──────        │\n"
              "└─────────────────────┘");
  });
  // Row 6 is the first below the top edge. Column 27 is 17 cells from the left edge at 10, on the
  // "b" of About.
  session_.Click(27, 6).Then([&] {
    EXPECT_EQ(programLog.commands, std::vector<UINT>{kAbout});
    DestroyMenu(popup);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, TheTextAfterATabStandsInAColumnOfItsOwn) {
  HMENU popup = nullptr;
  session_.Then([&] {
    popup = CreatePopupMenu();
    // The longest label in the first column, "Save as...", takes ten cells from offset 2. The text
    // after the tab therefore begins at offset 14, two cells past the label's end, for Open as
    // well. In the second column About ends sooner and F1 follows after its own two cells.
    AppendMenu(popup, MF_STRING, kOpen, "&Open\tCtrl+O");
    AppendMenu(popup, MF_STRING, kSave, "Save &as...\tF12");
    AppendMenu(popup, MF_STRING, kQuit, "&Quit");
    AppendMenu(popup, MF_STRING | MF_MENUBREAK, kAbout, "&About\tF1");
    TrackPopupMenu(popup, 0, 10, 5, 0, programLog.window, nullptr);
  });
  session_.Then([&] {
    // Aligned two cells after the column's longest label, and in each column on its own.
    EXPECT_EQ(session_.Region(10, 5, 34, 5),
              "┌────────────────────────────────┐\n"
              "│ Open        Ctrl+O   About  F1 │\n"
              "│ Save as...  F12                │\n"
              "│ Quit                           │\n"
              "└────────────────────────────────┘");
    char text[32];
    GetMenuString(popup, kOpen, text, sizeof text, MF_BYCOMMAND);
    // The tab and the ampersand shape only the drawing; the stored text comes back as it was
    // given.
    EXPECT_STREQ(text, "&Open\tCtrl+O");
  });
  // Both "Save &as..." and "&About" answer to this letter. The first in the menu's order is
  // chosen, so the command is kSave.
  session_.Type("a").Then([&] {
    EXPECT_EQ(programLog.commands, std::vector<UINT>{kSave});
    DestroyMenu(popup);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(RuntimeMenuTest, ATrackedPopupIsDrawnWhereAsked) {
  HMENU bar = nullptr;
  session_.Then([&] {
    bar = MakeBar();
    // With TPM_RIGHTALIGN the popup ends just before the column given: eight cells wide, it covers
    // columns 32 to 39 for a request of 40.
    TrackPopupMenu(GetSubMenu(bar, 0), TPM_RIGHTALIGN, 40, 5, 0, programLog.window, nullptr);
  });
  session_.Then([this] {
    // Its right edge at the column asked for.
    EXPECT_EQ(session_.Region(32, 5, 8, 6),
              "┌──────┐\n"
              "│ Open │\n"
              "├──────┤\n"
              "│ Save │\n"
              "│ Quit │\n"
              "└──────┘");
  });
  // Escape has to come first, since the popup must not be destroyed while it is being tracked.
  session_.Escape().Then([&] { DestroyMenu(bar); });
  EXPECT_EQ(Run(), 0);
}

// A popup wider or taller than the screen stands at its left or its top edge, wherever asked.
TEST_F(RuntimeMenuTest, APopupLargerThanTheScreenStandsAtItsEdge) {
  // Menus need no window, so both can be built before the program starts.
  HMENU wide = CreatePopupMenu(), tall = CreatePopupMenu();
  // The string is a temporary that dies with this statement, which works because AppendMenu copies
  // the text.
  AppendMenu(wide, MF_STRING, kOpen, std::string(100, 'w').c_str());
  // The items may share one id because none is chosen; only their number matters, as it sets the
  // height.
  for (UINT i = 0; i < 30; ++i) AppendMenu(tall, MF_STRING, kOpen, "item");
  // Column 20 is asked for and the corner is expected at column 0, with the row kept at 5. The
  // tall popup below is the reverse: row 5 becomes 0 and column 10 is kept.
  session_.Then([&] { TrackPopupMenu(wide, 0, 20, 5, 0, programLog.window, nullptr); });
  session_.Then([this] { EXPECT_EQ(session_.Region(0, 5, 2, 2), "┌─\n│ "); });
  session_.Escape().Then([&] { TrackPopupMenu(tall, 0, 10, 5, 0, programLog.window, nullptr); });
  session_.Then([this] { EXPECT_EQ(session_.Region(10, 0, 2, 2), "┌─\n│ "); });
  session_.Escape().Then([&] {
    DestroyMenu(wide);
    DestroyMenu(tall);
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace user_test
