/*
 * Opens each dialog template of the program by name and checks that it stands at the expected
 * place, draws the expected cells and leaves the rest of the screen alone. The table pairs a
 * template name with a rectangle and a drawing, and the first test walks it with a new session for
 * each entry. A modal dialog holds its caller until it ends, so its checks are queued as a session
 * step before the dialog is opened, and that step also ends the dialog. A second test looks at
 * cell attributes, which the drawings cannot show.
 */
#include <gtest/gtest.h>

#include <string>

#include "gdi/gdi_internal.h"
#include "testing/session.h"

namespace resources_test {
namespace {

using platform::testing::Session;

// Returning TRUE for WM_INITDIALOG lets the dialog manager set the first focus itself. All other
// messages get FALSE and so the default handling, which means that a button press does not end a
// dialog here: the tests call EndDialog themselves.
INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG;
}

// The right and bottom edges of rect are exclusive, as in GetWindowRect, and cells must have
// exactly that size. About runs from column 18 to 63 and from row 5 to 18, so its drawing is 45
// characters wide and 13 lines high, frame included.
struct Picture {
  const char* name;
  RECT rect;  // where the dialog stands on an 80 x 25 screen, with no owner
  const char* cells;
};

// Each dialog template of the program's resources, as the dialog manager draws it. The edit
// fields are the blank underlined cells; the icon of the About box is in braille dots.
const Picture kPictures[] = {
    {"About",
     {18, 5, 63, 18},
     "╔═══════════════════════════════════════════╗\n"
     "║  ⣶⣶⣶⣶                                     ║\n"
     "║  ⣷⣶⡦⢼           Skelmint                  ║\n"
     "║  ⣏⣿⠿⢻                                     ║\n"
     "║  ⠿⠧⠤⠼                                     ║\n"
     "║a Windows program generator for Borland C++║\n"
     "║             Version 3.0B                  ║\n"
     "║      by the Skelmint contributors         ║\n"
     "║                                           ║\n"
     "║                 <  Ok  >                  ║\n"
     "║                                           ║\n"
     "║                                           ║\n"
     "╚═══════════════════════════════════════════╝"},
    {"ProgramBox",
     {17, 3, 59, 20},
     "╔════════════════════════════════════════╗\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║    Program name (no path):             ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║    Directory:                          ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║        <  OK   >    [Cancel ]          ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "║                                        ║\n"
     "╚════════════════════════════════════════╝"},
    {"AuthorBox",
     {16, 6, 57, 17},
     "╔═══════════════════════════════════════╗\n"
     "║                                       ║\n"
     "║   Author's name:                      ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║       <  OK  >      [Cancel]          ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "╚═══════════════════════════════════════╝"},
    {"DescribeBox",
     {16, 6, 57, 17},
     "╔═══════════════════════════════════════╗\n"
     "║                                       ║\n"
     "║   Progam description:                 ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║       <  OK  >      [Cancel]          ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "╚═══════════════════════════════════════╝"},
    {"COMPILENLINK",
     {5, 2, 73, 19},
     "╔                     How to Compile and Link                      ╗\n"
     "║ Run the Borland Integrated Development Environment.  Create a    ║\n"
     "║ project with the files:                                          ║\n"
     "║                                                                  ║\n"
     "║                                                                  ║\n"
     "║ from the directory:                                              ║\n"
     "║ Using the Options Application menu choice, specify Windows       ║\n"
     "║ executable and small model.                                      ║\n"
     "║                                                                  ║\n"
     "║ Then choose Options Directories, and specify your include and    ║\n"
     "║ library directories.                                             ║\n"
     "║                                                                  ║\n"
     "║                                                                  ║\n"
     "║                             <  Ok  >                             ║\n"
     "║                                                                  ║\n"
     "║                                                                  ║\n"
     "╚══════════════════════════════════════════════════════════════════╝"},
    {"FileBox",
     {16, 6, 57, 17},
     "╔            Creating file:             ╗\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "║                                       ║\n"
     "╚═══════════════════════════════════════╝"},
};

// Compares the place first and the cells second. The region is read where the window really is,
// not where the table puts it, so a dialog that has only moved fails on its edges and still
// matches its drawing.
void ExpectPicture(const Session& s, HWND dialog, const Picture& p) {
  RECT r;
  GetWindowRect(dialog, &r);
  EXPECT_EQ(r.left, p.rect.left) << p.name;
  EXPECT_EQ(r.top, p.rect.top) << p.name;
  EXPECT_EQ(r.right, p.rect.right) << p.name;
  EXPECT_EQ(r.bottom, p.rect.bottom) << p.name;
  // Region takes a width and a height, hence the subtractions. A mismatch prints the whole screen
  // as well, to show what surrounds the dialog.
  EXPECT_EQ(s.Region(r.left, r.top, r.right - r.left, r.bottom - r.top), p.cells) << p.name << "\n"
                                                                                  << s.Screen();
  // Nothing outside the dialog: the desktop is untouched.
  const uint32_t desktop = platform::gdi::ToCellColor(GetSysColor(COLOR_BACKGROUND));
  // A cell outside the rectangle counts as stray if it holds anything but a blank or has another
  // background than the desktop. The total is checked once after the scan, so a misplaced drawing
  // gives one failure instead of one for each cell.
  int stray = 0;
  for (int y = 0; y < s.Rows(); ++y)
    for (int x = 0; x < s.Columns(); ++x)
      if ((x < r.left || x >= r.right || y < r.top || y >= r.bottom) &&
          (s.CellAt(x, y).ch != ' ' || s.CellAt(x, y).bg != desktop))
        ++stray;
  EXPECT_EQ(stray, 0) << p.name;
}

TEST(DialogPictures, EveryTemplateOfTheProgramDrawnInsideItsDialog) {
  for (const Picture& p : kPictures) {
    // A new session for each picture keeps the previous dialog off the screen, which the stray
    // count relies on.
    Session session;
    if (std::string(p.name) == "FileBox") {
      // Modeless and visible: on the screen as soon as it is made.
      HWND box = CreateDialog(session.Instance(), p.name, nullptr, QuietProc);
      ASSERT_NE(box, nullptr);
      // CreateDialog returns while the box is still up, so the picture can be checked right here
      // without a queued step.
      ExpectPicture(session, box, p);
      continue;
    }
    // This has to be queued before DialogBox is called, because that call runs its own message
    // loop and comes back only after EndDialog. Capturing by reference works since session and p
    // both outlive the call.
    session.Then([&] {
      HWND dialog = GetActiveWindow();
      ExpectPicture(session, dialog, p);
      EndDialog(dialog, 1);
    });
    // The 1 is the value the step passed to EndDialog, so it also proves that the step ran and
    // that the template could be opened. A failed DialogBox would return 0 or -1.
    EXPECT_EQ(DialogBox(session.Instance(), p.name, nullptr, QuietProc), 1) << p.name;
  }
}

// In the drawings an edit field looks like plain blanks, so the underline has to be read from the
// attributes of the cells.
TEST(DialogPictures, EditFieldsAreUnderlinedRows) {
  Session session;
  session.Then([&] {
    HWND dialog = GetActiveWindow();
    RECT r;
    // GetWindowRect answers in screen coordinates, which here are cells, so the edges can go
    // straight into CellAt.
    GetWindowRect(GetDlgItem(dialog, 1024), &r);  // the program name, 36 units: nine cells
    EXPECT_EQ(r.right - r.left, 9);
    for (int x = r.left; x < r.right; ++x)
      EXPECT_TRUE(session.CellAt(x, r.top).attr & platform::display::kUnderline) << x;
    // r.right is the first column after the field; a plain cell there shows that the underline
    // stops at the ninth cell.
    EXPECT_FALSE(session.CellAt(r.right, r.top).attr & platform::display::kUnderline);
    EndDialog(dialog, 1);
  });
  DialogBox(session.Instance(), "ProgramBox", nullptr, QuietProc);
}

}  // namespace
}  // namespace resources_test
