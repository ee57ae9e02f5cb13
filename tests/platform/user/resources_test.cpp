// The program's string table, accelerator table and data of its own type, as the test program's
// resource script declares them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_program.h"
#include "test_resource_ids.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::display::Key;
using platform::testing::Session;

// The steps are only queued by each test body and run inside RunWinMain, because
// programLog.instance and programLog.window belong to the running program. A check that uses
// either must therefore sit in a Then step.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetProgramLog(); }
  // Call this last: Alt+F4 joins the end of the script and closes the program once the queued
  // steps are done, which is what lets RunWinMain return.
  int Run() {
    session_.Press(Key::kF4, platform::testing::kAlt);
    return session_.RunWinMain();
  }
  Session session_;
};

TEST_F(ResourcesTest, LoadStringCopiesWhatFitsAndEndsWithANul) {
  session_.Then([] {
    struct Case {
      const char* what;
      UINT id;
      int size;
      int result;
      const char* text;
    };
    // The size counts the NUL, so 6 leaves room for five characters and gives "Hello" with result
    // 5, while 1 gives an empty string with result 0. A missing string also empties the buffer and
    // returns 0.
    const Case cases[] = {
        {"whole string", IDS_GREETING, 64, 12, "Hello, tests"},
        {"cut to the buffer", IDS_GREETING, 6, 5, "Hello"},
        {"room for the NUL only", IDS_GREETING, 1, 0, ""},
        {"last id of the first table", IDS_LAST_OF_TABLE, 64, 7, "Fifteen"},
        {"first id of the second table", IDS_NEXT_TABLE, 64, 7, "Sixteen"},
        {"an id of a table with no string for it", 2, 64, 0, ""},
        {"an id of no table", 900, 64, 0, ""},
    };
    for (const Case& c : cases) {
      char buffer[64];
      // With the buffer full of 'x', a missing NUL shows at once: "Hello" would read on into the
      // filler.
      std::memset(buffer, 'x', sizeof buffer);
      EXPECT_EQ(LoadString(programLog.instance, c.id, buffer, c.size), c.result) << c.what;
      EXPECT_STREQ(buffer, c.text) << c.what;
    }
    // A size of 0 is told apart from the other failures by -1, and the buffer stays as it was,
    // since there is no room even for a NUL.
    char buffer[8] = "kept";
    EXPECT_EQ(LoadString(programLog.instance, IDS_GREETING, buffer, 0), -1);
    EXPECT_STREQ(buffer, "kept");
    EXPECT_EQ(LoadString(programLog.instance, IDS_GREETING, nullptr, 8), 0);
    EXPECT_EQ(LoadString(nullptr, IDS_GREETING, buffer, 8), 0);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ResourcesTest, DataOfTheProgramsOwnTypeIsFoundByTheTypesName) {
  session_.Then([] {
    // Resource names are matched without regard to case, so this spelling and the one used below
    // name the same resource. The two lookups that fail differ in their type.
    HRSRC found = FindResource(programLog.instance, "testthing", "Sample");
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(SizeofResource(programLog.instance, found), 4u);
    // The data carries its length outside itself, so the string is built from four bytes and not
    // up to a NUL. The size is asserted first because the read depends on it.
    const char* data =
        static_cast<const char*>(LockResource(LoadResource(programLog.instance, found)));
    EXPECT_EQ(std::string(data, 4), "abCD");
    EXPECT_EQ(FindResource(programLog.instance, "TestThing", "NoSuchType"), nullptr);
    EXPECT_EQ(FindResource(programLog.instance, "TestThing", RT_RCDATA), nullptr);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ResourcesTest, ATemplatesSeparatorColumnBreaksAndHelpItemAreLoadedAsTheyWereWritten) {
  session_.Then([] {
    HMENU menu = LoadMenu(programLog.instance, "TestSeparated");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 6);
    // States are compared whole and not bit by bit, so a stray flag fails the test too. Zero is a
    // plain enabled text item.
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), 0u);
    EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(GetMenuItemID(menu, 2), 2u);
    EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), static_cast<UINT>(MF_MENUBREAK));
    EXPECT_EQ(GetMenuState(menu, 4, MF_BYPOSITION),
              static_cast<UINT>(MF_MENUBARBREAK | MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), static_cast<UINT>(MF_HELP));
    // This menu was loaded but never given to a window, so nothing else will destroy it.
    DestroyMenu(menu);
  });
  EXPECT_EQ(Run(), 0);
}

TEST_F(ResourcesTest, AcceleratorKeysSendCommandsAsTheMenuWould) {
  // The keys function queues the input on the session it is given. The two lists are the exact
  // WM_COMMAND ids and menu messages expected, in order.
  struct Case {
    const char* what;
    std::function<void(Session&)> keys;
    std::vector<UINT> commands;
    std::vector<UINT> menuInits;
  };
  const Case cases[] = {
      {"a virtual key on the bar: the menu is offered first",
       [](Session& s) { s.Press(Key::kF5); },
       {IDM_ADDNOTE},
       {WM_INITMENU}},
      {"with Shift as the entry asks",
       [](Session& s) { s.Press(Key::kF6, platform::testing::kShift); },
       {IDM_MARK},
       {WM_INITMENU}},
      {"without the Shift the entry asks for, nothing",
       [](Session& s) { s.Press(Key::kF6); },
       {},
       {}},
      {"Ctrl+letter of an item in a popup: the popup is offered too",
       [](Session& s) { s.Ctrl('e'); },
       {IDM_EXIT},
       {WM_INITMENU, WM_INITMENUPOPUP}},
      {"a character no menu item has", [](Session& s) { s.Type("~"); }, {IDM_UNLISTED}, {}},
      {"a character with Alt",
       [](Session& s) { s.Alt('k'); },
       {IDM_ABOUT},
       {WM_INITMENU, WM_INITMENUPOPUP}},
      {"an item of the window's system menu: a system command",
       [](Session& s) {
         // The same id now stands in the system menu as well as on the bar, and F5 must then give
         // a system command in place of the WM_COMMAND of the first case. That is why this case
         // expects an empty command list.
         s.Then([] {
           AppendMenu(GetSystemMenu(programLog.window, FALSE), MF_STRING, IDM_ADDNOTE, "&Note");
         });
         s.Press(Key::kF5);
         // Case has no field for system commands, so they are checked here, after the key and
         // before the system menu is reverted.
         s.Then([] {
           EXPECT_EQ(programLog.sysCommands, std::vector<WPARAM>{IDM_ADDNOTE});
           GetSystemMenu(programLog.window, TRUE);
         });
       },
       {},
       {WM_INITMENU}},
      {"a greyed item's key sends nothing",
       [](Session& s) {
         // The menu exists only while the program runs, so greying is a step of its own ahead of
         // the key. WM_INITMENU is still expected, as the program may change item states in answer
         // to it.
         s.Then([] { EnableMenuItem(GetMenu(programLog.window), IDM_MARK, MF_GRAYED); });
         s.Press(Key::kF6, platform::testing::kShift);
       },
       {},
       {WM_INITMENU}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is shared by all cases and each one runs the whole program in its own Session, so it
    // is cleared first or earlier commands would be counted again.
    ResetProgramLog();
    Session session;
    c.keys(session);
    session.Press(Key::kF4, platform::testing::kAlt);
    EXPECT_EQ(session.RunWinMain(), 0);
    EXPECT_EQ(programLog.commands, c.commands);
    // A high word of 1 marks a WM_COMMAND that came from an accelerator; one from a menu has 0.
    for (LPARAM from : programLog.commandFrom) EXPECT_EQ(HIWORD(from), 1);
    EXPECT_EQ(programLog.menuInits, c.menuInits);
  }
}

TEST_F(ResourcesTest, BadTablesAndMessagesTranslateNothing) {
  session_.Then([] {
    HACCEL keys = LoadAccelerators(programLog.instance, "TestKeys");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(LoadAccelerators(programLog.instance, "NoSuchKeys"), nullptr);
    EXPECT_EQ(LoadAccelerators(nullptr, "TestKeys"), nullptr);
    // The message is built by hand and passed straight in, so the return value can be seen without
    // a message loop.
    MSG key{programLog.window, WM_KEYDOWN, VK_F5, 1, 0, {0, 0}};
    EXPECT_EQ(TranslateAccelerator(programLog.window, nullptr, &key), 0);
    // A non-null pointer that is no accelerator table must be refused like a null one.
    EXPECT_EQ(TranslateAccelerator(programLog.window, reinterpret_cast<HACCEL>(&key), &key), 0);
    EXPECT_EQ(TranslateAccelerator(nullptr, keys, &key), 0);
    EXPECT_EQ(TranslateAccelerator(programLog.window, keys, nullptr), 0);
    MSG other = key;
    other.message = WM_KEYUP;
    EXPECT_EQ(TranslateAccelerator(programLog.window, keys, &other), 0);
    // None of the refused calls may have sent a command. The next call uses the same key, table
    // and window and succeeds, so each refusal came from the one argument that was changed.
    EXPECT_TRUE(programLog.commands.empty());
    EXPECT_EQ(TranslateAccelerator(programLog.window, keys, &key), 1);
    EXPECT_EQ(programLog.commands, std::vector<UINT>{IDM_ADDNOTE});
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace user_test
