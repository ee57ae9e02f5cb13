// The program dialog's checks, each case typed into the real dialog: the one message it gives
// (or none), the dialog staying open with the focus on the name field, and what reaches the disk.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "settings/project_settings.h"
#include "settings/app_globals.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

struct Refusal {
  std::string text;  // empty: the entry is accepted
  std::string caption;
  bool textIsPrefix = false;  // the error text after it is the runtime's
};

// Submits the program dialog once and checks what it does; leaves the main window in front.
class InputCheckTest : public ShellTest {
 protected:
  void Submit(const std::string& label, const std::string& name, const std::string& directory,
              const Refusal& expected) {
    session_.Alt('M').Then([this] { dialog_ = GetParent(GetFocus()); });
    session_.Type(name).Tab().Type(directory).Enter().Then([=, this] {
      const auto& boxes = session_.MessageBoxes();
      if (expected.text.empty()) {
        EXPECT_EQ(boxes.size(), shown_)
            << label << ": unexpected message " << (boxes.empty() ? "" : boxes.back().text);
        EXPECT_TRUE(OnScreen("Progam description:")) << label << "\n" << session_.Screen();
        return;
      }
      ASSERT_EQ(boxes.size(), shown_ + 1) << label;
      const auto& box = boxes.back();
      if (expected.textIsPrefix) {
        EXPECT_EQ(box.text.rfind(expected.text, 0), 0u) << label << ": " << box.text;
      } else {
        EXPECT_EQ(box.text, expected.text) << label;
      }
      EXPECT_EQ(box.caption, expected.caption) << label;
      EXPECT_EQ(box.owner, dialog_) << label << ": the box belongs to the program dialog";
    });
    if (expected.text.empty()) {
      TabToCancel(2);  // the description dialog
    } else {
      DismissMessage().Then([=, this] {
        EXPECT_TRUE(OnScreen("Program name (no path):")) << label << ": the dialog stays open";
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_PROGRAMNAME) << label;
      });
      TabToCancel(3);
    }
    session_.Then([=, this] {
      shown_ = session_.MessageBoxes().size();
      // Each field is written before its check, and stays written after the Cancel.
      EXPECT_EQ(projectSettings.programName, name) << label;
    });
  }

  HWND dialog_ = nullptr;
  std::size_t shown_ = 0;
};

TEST_F(InputCheckTest, ProgramNameRules) {
  const std::string length = "Program name is longer than 8 characters.";
  const std::string first = "First character of program name is not alphabetic";
  const std::string further = "Program name contains a character that is not alphanumeric";
  struct Case {
    const char* label;
    std::string name;
    std::string message;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"eight letters and digits", "abcdefg8", ""},
      {"nine characters", "abcdefghi", length},
      {"nine beginning with a digit", "1bcdefghi", length},
      {"empty", "", first},
      {"leading digit", "9lives", first},
      {"leading space", " hello", first},
      {"inner space", "he llo", further},
      {"underscore", "my_app", further},
      {"hyphen", "my-app", further},
      {"period", "my.app", further},
      {"accented letter first", "\xE9t\xE9", first},
      {"accented letter later", "caf\xE9", further},
      {"upper case", "HELLO", ""},
      {"mixed case", "HeLLo2", ""},
      // The ends of each class, and the character just outside each end.
      {"first and last letters and digits", "AZaz09", ""},
      {"last upper-case letter first", "Zed", ""},
      {"last lower-case letter first", "zed", ""},
      {"before A", "a@", further},
      {"after Z", "a[", further},
      {"before a", "a`", further},
      {"after z", "a{", further},
      {"before 0", "a/", further},
      {"after 9", "a:", further},
      {"after Z first", "[a", first},
      {"before a first", "`a", first},
  };
  for (const Case& c : cases) {
    Submit(c.label, c.name, ".", {c.message, c.message.empty() ? "" : kNameCaption});
  }
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(session_.ScriptDone());
}

TEST_F(InputCheckTest, DirectoryCases) {
  fs::create_directory("exists");
  fs::create_directory(".hidden");
  fs::create_directory("wild*");
  WriteBytes("afile", "not a directory");
  const std::string missing = "Return code is: -1.  Error is: No such file or directory.";
  const Refusal accepted{};
  const Refusal creationFails{"Return code is: -1.  Error is: ", kCreateCaption, true};
  struct Case {
    const char* label;
    std::string directory;
    Refusal expected;
    std::function<bool()> disk;  // what must hold on the disk afterwards, beyond the listing below
  };
  const std::vector<Case> cases = {
      {"existing", "exists", accepted, [] { return fs::is_empty("exists"); }},
      {"missing with existing parent", "newdir", accepted,
       [] { return fs::is_directory("newdir") && fs::is_empty("newdir"); }},
      {"missing parent",
       "nothere\\sub",
       {missing, kCreateCaption},
       [] { return !fs::exists("nothere"); }},
      {"existing regular file",
       "afile",
       {kNotDirectoryText, ""},
       [] { return fs::is_regular_file("afile"); }},
      {"empty", "", creationFails, nullptr},
      {"missing drive", "Q:\\work", creationFails, [] { return !fs::exists("Q:\\work"); }},
      // A wildcard never counts as existing, even where the host has an entry of that name.
      {"star", "wild*", creationFails, [] { return fs::is_empty("wild*"); }},
      {"question mark", "exist?", creationFails, [] { return !fs::exists("exist?"); }},
      {"bare drive", "C:", creationFails, nullptr},
      {"root as lone separator", "\\", accepted, nullptr},
      {"root with drive", "C:\\", accepted, nullptr},
      {"closing separator", "exists\\", accepted, [] { return fs::is_empty("exists"); }},
      {"hidden directory", ".hidden", accepted, [] { return fs::is_empty(".hidden"); }},
  };
  for (const Case& c : cases) {
    Submit(c.label, "hello", c.directory, c.expected);
    session_.Then([&c] {
      if (c.disk) {
        EXPECT_TRUE(c.disk()) << c.label << ": disk state";
      }
      EXPECT_EQ(projectSettings.directory, c.directory) << c.label;
    });
  }
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  // Nothing but what the cases made: no stray file named after a drive or a wildcard.
  EXPECT_EQ(Entries("."), (std::vector<std::string>{".hidden", "afile", "exists", "newdir",
                                                    "skelmint.dat", "target.ico", "wild*"}));
}

// Every path composed from the directory must fit a text field; a directory too long for that
// is refused before it is created.
TEST_F(InputCheckTest, DirectoryTooLongForTheProjectPaths) {
  const std::string fits(106, 'd');  // + "/" + 8 characters + ".def" = 119
  const std::string tooLong(107, 'e');
  for (const std::string* directory : {&tooLong, &fits}) {
    session_.Alt('M').Type("abcdefgh").Then([directory] {
      // Longer than the edit control shows: put in as pasted text would be.
      SetDlgItemText(GetParent(GetFocus()), IDC_DIRECTORY, directory->c_str());
    });
    session_.Enter();
    if (directory == &tooLong) {
      session_.Then([this] {
        ASSERT_EQ(session_.MessageBoxes().size(), 1u);
        EXPECT_EQ(session_.MessageBoxes()[0].text,
                  "Directory name is too long for the project's file names");
        EXPECT_EQ(session_.MessageBoxes()[0].caption,
                  "Cannot use directory -- choose a shorter name");
      });
      DismissMessage().Then([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDC_PROGRAMNAME); });
      TabToCancel(3);
    } else {
      session_.Then([this] { EXPECT_TRUE(OnScreen("Progam description:")); });
      TabToCancel(2);
    }
  }
  ExitProgram();
  ASSERT_EQ(Run(), 0);
  EXPECT_EQ(session_.MessageBoxes().size(), 1u);
  EXPECT_FALSE(fs::exists(tooLong));
  EXPECT_TRUE(fs::is_directory(fits));
}

}  // namespace
}  // namespace shell_test
