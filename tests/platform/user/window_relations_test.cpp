// The window tree and stacking order as a program asks about them: enumeration, parents and
// children, the desktop, windows under a point, class names and information, and dialogs of a
// class of the program's own.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// Leaves every message to the system, so what the tests see is default behaviour.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// What one enumeration is told to do and what it found, handed to Collect through the LPARAM.
struct Visit {
  std::vector<HWND> seen;
  size_t stopAfter = 0;  // 0: never stops
  // Still alive when the enumeration starts and gone before its turn comes, if it is not the first
  // window visited.
  HWND destroyOnFirst = nullptr;
};

// Records the window before deciding whether to go on, so a visit that stops holds exactly
// stopAfter handles: with 2, the first call compares 1 < 2 and continues, the second 2 < 2 and
// returns FALSE.
BOOL CALLBACK Collect(HWND window, LPARAM lParam) {
  auto* visit = reinterpret_cast<Visit*>(lParam);
  visit->seen.push_back(window);
  if (visit->destroyOnFirst && visit->seen.size() == 1) DestroyWindow(visit->destroyOnFirst);
  return visit->stopAfter == 0 || visit->seen.size() < visit->stopAfter;
}

// Two top-level windows, the second made above the first; the first has two children at the
// top left of its client area, the first of which holds a grandchild.
class WindowRelationsTest : public ::testing::Test {
 protected:
  // Sizes are in character cells and the popups have no border, so client and screen coordinates
  // agree in first_. It covers columns 0 to 39 and rows 0 to 9, second_ columns 50 to 69, child1_
  // columns 0 to 9, child2_ columns 10 to 19, and grandchild_ columns 1 to 3 of rows 1 and 2. The
  // point tests depend on these numbers and on the gap between the two popups.
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = PlainProc;
    wc.hInstance = session_.Instance();
    wc.cbWndExtra = 6;
    wc.lpszClassName = "Relations";
    ASSERT_NE(RegisterClass(&wc), 0);
    first_ = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 10, nullptr);
    second_ = Make(WS_POPUP | WS_VISIBLE, 50, 0, 20, 10, nullptr);
    child1_ = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 4, first_);
    child2_ = Make(WS_CHILD | WS_VISIBLE, 10, 0, 10, 4, first_);
    grandchild_ = Make(WS_CHILD | WS_VISIBLE, 1, 1, 3, 2, child1_);
  }
  // Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; a
  // failure is reported and the null handle still goes back to the caller.
  HWND Make(DWORD style, int x, int y, int width, int height, HWND parent) {
    HWND window = CreateWindow("Relations", "", style, x, y, width, height, parent, nullptr,
                               session_.Instance(), nullptr);
    EXPECT_NE(window, nullptr);
    return window;
  }

  Session session_;
  HWND first_ = nullptr, second_ = nullptr, child1_ = nullptr, child2_ = nullptr,
       grandchild_ = nullptr;
};

// Top-level windows come newest first, but children come in the order they were made, each
// followed by its own descendants. The enumeration's result is TRUE when it ran to the end, even
// with nothing to visit, and FALSE when Collect stopped it.
TEST_F(WindowRelationsTest, EnumerationsVisitTheTreeTopmostFirstAndStopWhenAsked) {
  struct Case {
    const char* what;
    // A plain function pointer, which the lambdas below convert to only as long as they capture
    // nothing.
    BOOL (*run)(HWND parent, Visit& visit);
    HWND parent;
    size_t stopAfter;
    BOOL result;
    std::vector<HWND> seen;
  };
  auto windows = [](HWND, Visit& v) { return EnumWindows(Collect, reinterpret_cast<LPARAM>(&v)); };
  auto children = [](HWND parent, Visit& v) {
    return EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&v));
  };
  // The window here only names its task: passing child1_ still yields the two top-level windows
  // and no children.
  auto task = [](HWND parent, Visit& v) {
    return EnumTaskWindows(GetWindowTask(parent), Collect, reinterpret_cast<LPARAM>(&v));
  };
  const Case cases[] = {
      {"top-level windows", windows, nullptr, 0, TRUE, {second_, first_}},
      {"stopped at the first", windows, nullptr, 1, FALSE, {second_}},
      {"descendants, depth first", children, first_, 0, TRUE, {child1_, grandchild_, child2_}},
      {"descendants, stopped", children, first_, 2, FALSE, {child1_, grandchild_}},
      {"of NULL: every window",
       children,
       nullptr,
       0,
       TRUE,
       {second_, first_, child1_, grandchild_, child2_}},
      {"of the desktop: the same",
       children,
       GetDesktopWindow(),
       0,
       TRUE,
       {second_, first_, child1_, grandchild_, child2_}},
      {"a window with none", children, child2_, 0, TRUE, {}},
      {"the task's windows", task, child1_, 0, TRUE, {second_, first_}},
  };
  for (const Case& c : cases) {
    Visit visit;
    visit.stopAfter = c.stopAfter;
    EXPECT_EQ(c.run(c.parent, visit), c.result) << c.what;
    EXPECT_EQ(visit.seen, c.seen) << c.what;
  }

  // A window destroyed while the enumeration runs is passed over.
  Visit destroying;
  // child2_ dies while child1_ is being visited, so the list ends at grandchild_ although the
  // enumeration still reports TRUE. It stays destroyed for the checks below, which use it as a
  // dead handle.
  destroying.destroyOnFirst = child2_;
  EXPECT_TRUE(EnumChildWindows(first_, Collect, reinterpret_cast<LPARAM>(&destroying)));
  EXPECT_EQ(destroying.seen, (std::vector<HWND>{child1_, grandchild_}));

  // Bad input: no procedure, a dead parent, a task that is none.
  Visit none;
  // Shared by the failing calls that pass Collect; finding it empty at the end shows that none of
  // them called back.
  auto param = reinterpret_cast<LPARAM>(&none);
  EXPECT_FALSE(EnumWindows(nullptr, 0));
  EXPECT_FALSE(EnumChildWindows(child2_, Collect, param));  // destroyed above
  EXPECT_FALSE(EnumChildWindows(reinterpret_cast<HWND>(0x7777), Collect, param));
  EXPECT_FALSE(EnumTaskWindows(GetWindowTask(child2_), Collect, param));
  EXPECT_FALSE(EnumTaskWindows(reinterpret_cast<HTASK>(0x7777), Collect, param));
  EXPECT_TRUE(none.seen.empty());
}

TEST_F(WindowRelationsTest, ParentsChildrenAndTheStackingOrder) {
  HWND desktop = GetDesktopWindow();
  // The calls run while the array is being filled, in the order listed, and the loop below only
  // compares their results.
  struct Case {
    const char* what;
    BOOL got, expected;
  } cases[] = {
      {"IsChild of a child", IsChild(first_, child1_), TRUE},
      {"IsChild of a grandchild", IsChild(first_, grandchild_), TRUE},
      {"IsChild of itself", IsChild(child1_, child1_), FALSE},
      {"IsChild of a sibling", IsChild(child1_, child2_), FALSE},
      {"IsChild the wrong way round", IsChild(child1_, first_), FALSE},
      {"IsChild of a top-level window of the desktop", IsChild(desktop, first_), FALSE},
      {"IsChild of no parent", IsChild(nullptr, child1_), FALSE},
      {"the desktop is a window", IsWindow(desktop), TRUE},
      {"the desktop cannot be destroyed", DestroyWindow(desktop), FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

  // The refused DestroyWindow in the table must not have led to a new desktop handle.
  EXPECT_EQ(GetDesktopWindow(), desktop);
  RECT screen{};
  EXPECT_TRUE(GetClientRect(desktop, &screen));
  EXPECT_EQ(screen.right, 80);
  EXPECT_EQ(screen.bottom, 25);
  EXPECT_EQ(GetParent(first_), nullptr);  // top-level windows still have no parent

  // With a parent this gives its topmost child; with null, the topmost top-level window.
  EXPECT_EQ(GetTopWindow(first_), child1_);
  EXPECT_EQ(GetTopWindow(nullptr), second_);
  EXPECT_EQ(GetWindow(desktop, GW_CHILD), second_);
  EXPECT_EQ(GetTopWindow(child2_), nullptr);
  EXPECT_EQ(GetNextWindow(child1_, GW_HWNDNEXT), child2_);
  EXPECT_EQ(GetNextWindow(child2_, GW_HWNDPREV), child1_);
  EXPECT_EQ(GetNextWindow(child1_, GW_CHILD), nullptr);  // only the next and the previous

  // Restacking works among siblings: first_ rises above second_, and child2_ above child1_ inside
  // first_. The order of the top-level windows is checked again after the calls on the desktop.
  EXPECT_TRUE(BringWindowToTop(first_));
  EXPECT_EQ(GetTopWindow(nullptr), first_);
  EXPECT_TRUE(BringWindowToTop(child2_));
  EXPECT_EQ(GetTopWindow(first_), child2_);
  EXPECT_FALSE(BringWindowToTop(reinterpret_cast<HWND>(0x7777)));
  // What a program may do to the desktop leaves it the screen's, behind every window.
  ShowWindow(desktop, SW_HIDE);
  ShowWindow(desktop, SW_SHOW);
  MoveWindow(desktop, 5, 5, 10, 10, TRUE);
  SetWindowPos(desktop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EnableWindow(desktop, FALSE);
  SetFocus(desktop);
  // Default handling of WM_CLOSE destroys a window, which is why IsWindow is asked next. The
  // results of these calls are not checked, only the state they leave.
  SendMessage(desktop, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(desktop));
  EXPECT_EQ(GetTopWindow(nullptr), first_);  // as BringWindowToTop left it
  EXPECT_NE(GetFocus(), desktop);
  EXPECT_TRUE(GetClientRect(desktop, &screen));
  // Still the full width, although MoveWindow asked for 10.
  EXPECT_EQ(screen.right, 80);
  // A window made with the desktop as its parent is a top-level one.
  HWND owned = Make(WS_POPUP, 0, 0, 5, 5, desktop);
  // The desktop was passed as parent, yet it is not recorded as the owner.
  EXPECT_EQ(GetWindow(owned, GW_OWNER), nullptr);
  // The same parent is refused for a WS_CHILD window. This calls CreateWindow directly because
  // Make would report the expected null as a failure.
  EXPECT_EQ(CreateWindow("Relations", "", WS_CHILD, 0, 0, 5, 5, desktop, nullptr, nullptr, nullptr),
            nullptr);
}

// WindowFromPoint takes screen coordinates, descends to the deepest window and passes over hidden
// ones. ChildWindowFromPoint takes the parent's client coordinates, looks only at direct children
// and counts hidden ones too. At 2,2 the first therefore gives grandchild_ and the second child1_.
TEST_F(WindowRelationsTest, WindowsUnderAPoint) {
  // Made without WS_VISIBLE, over columns 30 to 34 and rows 5 to 7, so the point 31,6 lies inside
  // it.
  HWND hidden = Make(WS_CHILD, 30, 5, 5, 3, first_);
  // Right and bottom edges are exclusive: first_ is 40 by 10, so 39,9 is its last cell while
  // column 40 and row 10 are outside. Column 45 falls in the gap before second_.
  struct Case {
    const char* what;
    HWND got, expected;
  } cases[] = {
      {"a child", WindowFromPoint(POINT{12, 1}), child2_},
      {"the deepest child", WindowFromPoint(POINT{2, 2}), grandchild_},
      {"a top-level window", WindowFromPoint(POINT{35, 8}), first_},
      {"past a hidden child", WindowFromPoint(POINT{31, 6}), first_},
      {"the desktop", WindowFromPoint(POINT{45, 20}), GetDesktopWindow()},
      {"a child of a point", ChildWindowFromPoint(first_, POINT{2, 2}), child1_},
      {"a hidden child too", ChildWindowFromPoint(first_, POINT{31, 6}), hidden},
      {"the parent where no child is", ChildWindowFromPoint(first_, POINT{35, 8}), first_},
      {"none outside the parent", ChildWindowFromPoint(first_, POINT{45, 1}), nullptr},
      {"none left of the parent", ChildWindowFromPoint(first_, POINT{-1, 1}), nullptr},
      {"none just right of it", ChildWindowFromPoint(first_, POINT{40, 1}), nullptr},
      {"none just below it", ChildWindowFromPoint(first_, POINT{1, 10}), nullptr},
      {"the parent at its last cell", ChildWindowFromPoint(first_, POINT{39, 9}), first_},
      {"a top-level window of the desktop", ChildWindowFromPoint(GetDesktopWindow(), POINT{55, 1}),
       second_},
      {"none of a bad window", ChildWindowFromPoint(reinterpret_cast<HWND>(0x7777), POINT{}),
       nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(WindowRelationsTest, ClassNamesAndInformation) {
  // Starts with other text, so the comparison below shows that the name was really written.
  char name[32] = "x";
  // The count leaves out the terminating zero: nine letters in "Relations".
  EXPECT_EQ(GetClassName(first_, name, sizeof name), 9);
  EXPECT_STREQ(name, "Relations");
  EXPECT_EQ(GetClassName(first_, name, 4), 3);  // cut, with its zero
  EXPECT_STREQ(name, "Rel");
  HWND button = CreateWindow("BUTTON", "", WS_CHILD, 0, 0, 5, 1, first_, nullptr, nullptr, nullptr);
  EXPECT_GT(GetClassName(button, name, sizeof name), 0);
  // Compared without regard to case, since only the name matters and not how the system spells it.
  EXPECT_EQ(lstrcmpi(name, "button"), 0);
  EXPECT_EQ(GetClassName(reinterpret_cast<HWND>(0x7777), name, sizeof name), 0);
  // A buffer of no size has no room even for the zero, so nothing is copied.
  EXPECT_EQ(GetClassName(first_, name, 0), 0);

  WNDCLASS info{};
  // Found although it was registered as "Relations": class names are matched without regard to
  // case.
  ASSERT_TRUE(GetClassInfo(session_.Instance(), "relations", &info));
  EXPECT_EQ(info.lpfnWndProc, &PlainProc);
  EXPECT_EQ(info.cbWndExtra, 6);
  EXPECT_EQ(info.hInstance, session_.Instance());
  EXPECT_STREQ(info.lpszClassName, "relations");      // the name as asked for
  EXPECT_TRUE(GetClassInfo(nullptr, "edit", &info));  // the system's classes under NULL
  EXPECT_NE(info.lpfnWndProc, nullptr);
  WNDCLASS untouched{};
  // A marker value: a failed lookup must leave the caller's structure as it was.
  untouched.cbWndExtra = 99;
  EXPECT_FALSE(GetClassInfo(session_.Instance(), "NoSuchClass", &untouched));
  EXPECT_EQ(untouched.cbWndExtra, 99);
  EXPECT_FALSE(GetClassInfo(session_.Instance(), "Relations", nullptr));
}

// A dialog of the program's own class: the class's procedure sees every message and hands the
// rest to DefDlgProc, which calls the dialog procedure and does the dialog manager's keys.
struct OwnClassLog {
  int initDialogs = 0;
  // Asked of the dialog window itself, to show that it has the template's class and not the
  // standard dialog class.
  char className[32] = "";
  // The edit field's text at the moment OK was pressed.
  char typed[16] = "";
} ownClassLog;

// Counts WM_INITDIALOG and still passes it on, because the dialog procedure fills the field in
// response to it. The OK command is the one message kept from DefDlgProc, so the dialog ends here
// even when there is no dialog procedure.
LRESULT CALLBACK OwnDialogClassProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ++ownClassLog.initDialogs;
    GetClassName(dialog, ownClassLog.className, sizeof ownClassLog.className);
  }
  if (message == WM_COMMAND && wParam == IDOK) {
    // Read before the dialog ends, while the edit field still exists.
    GetDlgItemText(dialog, 100, ownClassLog.typed, sizeof ownClassLog.typed);
    // The 7 becomes DialogBox's return value, which the test uses to tell this ending from any
    // other.
    EndDialog(dialog, 7);
    return 0;
  }
  return DefDlgProc(dialog, message, wParam, lParam);
}

INT_PTR CALLBACK OwnDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  // FALSE tells DefDlgProc that the message was not handled here, so its own processing goes
  // ahead.
  if (message != WM_INITDIALOG) return FALSE;
  SetDlgItemText(dialog, 100, "x");
  // TRUE lets the dialog manager give the focus to the first tab stop itself.
  return TRUE;
}

TEST(OwnDialogClass, TheTemplatesClassRunsTheDialogThroughDefDlgProc) {
  Session session;
  // The log is global, so each run starts by clearing what an earlier one left.
  ownClassLog = OwnClassLog{};
  WNDCLASS wc{};
  wc.lpfnWndProc = OwnDialogClassProc;
  // DefDlgProc keeps its own state in these extra bytes, so a class that calls it must reserve
  // them.
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hInstance = session.Instance();
  wc.lpszClassName = "TestDialogClass";
  // Must come before DialogBox, which creates the dialog from the class named in the template.
  ASSERT_NE(RegisterClass(&wc), 0);
  // WM_INITDIALOG's focus on the edit field selects "x", which the typing replaces.
  session.Type("ab").Enter();
  // The keys are scripted beforehand because DialogBox runs its own loop and returns only when the
  // dialog has ended. Enter presses the default button, which arrives as the IDOK command.
  EXPECT_EQ(DialogBox(session.Instance(), "TestClassBox", nullptr, OwnDialogProc), 7);
  EXPECT_EQ(ownClassLog.initDialogs, 1);
  EXPECT_STREQ(ownClassLog.className, "TestDialogClass");
  EXPECT_STREQ(ownClassLog.typed, "ab");

  // Without a dialog procedure the class's procedure does it all.
  ownClassLog = OwnClassLog{};
  // Nobody puts "x" in the field this time, so "c" is all it holds.
  session.Type("c").Enter();
  EXPECT_EQ(DialogBox(session.Instance(), "TestClassBox", nullptr, nullptr), 7);
  EXPECT_STREQ(ownClassLog.typed, "c");

  // A class nobody registered makes no dialog.
  EXPECT_EQ(DialogBox(session.Instance(), "TestNoClassBox", nullptr, nullptr), -1);
  // The modeless call reports the same failure as a null handle, where the modal one gives -1.
  EXPECT_EQ(CreateDialog(session.Instance(), "TestNoClassBox", nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace user_test
