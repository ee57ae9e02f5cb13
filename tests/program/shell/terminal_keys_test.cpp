// What the terminal alone can send: Ctrl+C, pasted text, characters the 8-bit set cannot hold.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/app_globals.h"
#include "settings/project_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;
using platform::testing::Session;

std::string FocusedText() {
  char text[FIELD_SIZE];
  GetWindowText(GetFocus(), text, FIELD_SIZE);
  return text;
}

struct Place {
  const char* name;
  std::function<void(Session&)> reach;  // from the main window to the place
  const char* shows;                    // on the screen there
  std::vector<std::string> written;     // what proj holds afterwards; none: no proj at all
  bool projMade;
};

void Submit(Session& s, const char* name) {
  s.Alt('M').Type(name).Tab().Type("proj").Enter();
}

const std::vector<std::string> kAllFiles = {"hello",   "hello.c",   "hello.def",
                                            "hello.h", "hello.ico", "hello.rc"};

const Place kPlaces[] = {
    {"MainWindow", [](Session&) {}, "File  Make Program  Author", {}, false},
    {"FileMenu", [](Session& s) { s.Alt('F'); }, "About Skelmint", {}, false},
    {"ProgramDialog",
     [](Session& s) { s.Alt('M').Type("hello"); },
     "Program name (no path):",
     {},
     false},
    {"RefusedNameMessageBox", [](Session& s) { Submit(s, "9lives"); }, kNameCaption, {}, false},
    {"DescriptionDialog", [](Session& s) { Submit(s, "hello"); }, "Progam description:", {}, true},
    {"AuthorDialog",
     [](Session& s) {
       Submit(s, "hello");
       s.Type("Greets").Enter();
     },
     "Author's name:",
     {},
     true},
    {"AboutBox", [](Session& s) { s.Alt('F').Type("b"); }, "Version 3.0B", {}, false},
    {"FailureMessageBoxDuringTheRun",
     [](Session& s) {
       s.Then([] { fs::remove("skelmint.dat"); });
       Submit(s, "hello");
       s.Type("Greets").Enter().Type("me").Enter();
     },
     "Cannot open file",
     {},
     true},
    {"MessageBoxWhileTheTemplateIsOpen",
     [](Session& s) {
       s.Then([] { testsupport::WriteBytes("skelmint.dat", "%source\n%end\n"); });
       Submit(s, "hello");
       s.Type("Greets").Enter().Type("me").Enter();
     },
     "Template ends early",
     {"hello.c"},
     true},
    {"BuildInstructions",
     [](Session& s) {
       Submit(s, "hello");
       s.Type("Greets").Enter().Type("me").Enter();
     },
     "How to Compile and Link", kAllFiles, true},
};

void PrintTo(const Place& place, std::ostream* out) {
  *out << place.name;
}

class CtrlCTest : public ShellTest, public ::testing::WithParamInterface<Place> {};

// Ctrl+C is a terminal's "get me out": the program ends with status 0 from wherever the user
// is, also from the dialogs that Escape does not close, and at once: no window procedure runs
// after the key and the program closes no file itself. What was written stays; a file the run
// still holds (the template, while a failure is told) is closed by the ending.
TEST_P(CtrlCTest, EndsTheProgramWithStatusZero) {
  const Place& place = GetParam();
  place.reach(session_);
  int calls = -1, closed = -1;
  session_.Then([&] {
    ASSERT_TRUE(OnScreen(place.shows)) << session_.Screen();
    calls = session_.ProcedureCalls();
    closed = session_.FilesClosed();
  });
  session_.Interrupt();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(session_.ScriptDone());
  EXPECT_GT(calls, 0) << "procedures ran to get there, or the count counts nothing";
  EXPECT_EQ(session_.ProcedureCalls(), calls) << "window procedures ran after Ctrl+C";
  EXPECT_EQ(session_.FilesClosed(), closed) << "the program closed files after Ctrl+C";
  ASSERT_EQ(fs::is_directory("proj"), place.projMade);
  if (place.projMade) {
    EXPECT_EQ(Entries("proj"), place.written);
  }
  EXPECT_EQ(fs::file_size("target.ico"),
            ReadBytes(fs::path(SKELMINT_SOURCE_DIR) / "data" / "target.ico").size());
}

INSTANTIATE_TEST_SUITE_P(Shell, CtrlCTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A multi-line paste once pressed OK at each line break: the second line became the author and
// the third closed the build instructions, and a whole project was written unseen.
TEST_F(ShellTest, APasteGoesIntoTheFieldUpToItsFirstLineBreakAndPressesNothing) {
  SubmitProgramBox("hello", "proj");
  session_.Paste("Greets the user\r\nTools Group\r\n\r\n").Then([this] {
    EXPECT_TRUE(OnScreen("Progam description:")) << session_.Screen();
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_DESCRIPTION);
    EXPECT_EQ(FocusedText(), "Greets the user");
    EXPECT_EQ(session_.Beeps(), 1) << "what was left out is told";
  });
  session_.Paste("!").Enter().Then([this] {
    EXPECT_TRUE(OnScreen("Author's name:")) << session_.Screen();
    EXPECT_EQ(session_.Beeps(), 1);
  });
  session_.Paste("Tools\tGroup").Then([this] {
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_AUTHORNAME) << "a tab in a paste moves no focus";
    EXPECT_EQ(FocusedText(), "Tools");
    EXPECT_EQ(session_.Beeps(), 2);
  });
  session_.Type(" Group").Enter().Then(
      [this] { EXPECT_TRUE(OnScreen("How to Compile and Link")) << session_.Screen(); });
  // Where no field has the focus a paste does nothing at all.
  session_.Paste("\r\n\r\n").Then([this] {
    EXPECT_TRUE(OnScreen("How to Compile and Link")) << session_.Screen();
  });
  session_.Enter();
  session_.Paste("\r\n").Then([this] { EXPECT_FALSE(OnScreen("Program name (no path):")); });
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_STREQ(projectSettings.description, "Greets the user!");
  EXPECT_STREQ(projectSettings.authorName, "Tools Group");
}

// A character the platform's set cannot hold is refused where it is typed or pasted, with the
// beep of a full field: it once vanished silently, "répé😀x" becoming "répéx" with no sign.
TEST_F(ShellTest, CharactersOutsideTheCharacterSetAreRefusedWithABeep) {
  session_.Alt('M').Type("hello").Tab().Type("r\xe9p\xe9").TypeUnmappable().Then([this] {
    EXPECT_EQ(session_.Beeps(), 1);
    EXPECT_EQ(FocusedText(), "r\xe9p\xe9");
  });
  session_.Type("x").Then([] { EXPECT_EQ(FocusedText(), "r\xe9p\xe9x"); });
  // A paste stops before such a character, and says so.
  session_.Press(platform::display::Key::kHome).Paste("d\xe9j\xe0-", true).Then([this] {
    EXPECT_EQ(FocusedText(), "d\xe9j\xe0-r\xe9p\xe9x");
    EXPECT_EQ(session_.Beeps(), 2);
  });
  session_.Enter().Then([this] { EXPECT_TRUE(OnScreen("Progam description:")); });
  session_.Tab().Tab().Enter();  // Cancel
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(fs::is_directory("d\xc3\xa9j\xc3\xa0-r\xc3\xa9p\xc3\xa9x"));
}

// A paste into a field as narrow as the program name's stops where the field is full.
TEST_F(ShellTest, APasteTakesOnlyWhatTheFieldHasRoomFor) {
  const std::string wide(200, 'a');
  session_.Alt('M').Paste(wide).Then([this] {
    const std::string taken = FocusedText();
    EXPECT_FALSE(taken.empty());
    EXPECT_LT(taken.size(), 200u);
    EXPECT_EQ(taken, std::string(taken.size(), 'a'));
    EXPECT_EQ(session_.Beeps(), 1);
  });
  session_.Type("b").Then([this] { EXPECT_EQ(session_.Beeps(), 2); });
  TabToCancel(3);
  ExitProgram();
  ASSERT_EQ(Run(), 0);
}

}  // namespace
}  // namespace shell_test
