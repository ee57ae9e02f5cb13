// Directory lists in a dialog's list box and combo box: what the DDL_ flags let in, DlgDirList
// moving to the directory its specification names and giving the pattern back, and the select
// calls telling a directory or a drive from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_dir.h"
#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;
using testsupport::ScratchDir;

constexpr int kList = 10, kPath = 11, kCombo = 12;

class DirListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Put("notes.txt", "");
    scratch_.Put("plan.doc", "");
    std::filesystem::create_directory("work");
    scratch_.Put("work/inside.txt", "");
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "Opener";
    ASSERT_NE(RegisterClass(&wc), 0);
    dialog_ = CreateWindow("Opener", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 12, nullptr, nullptr,
                           nullptr, nullptr);
    CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_SORT, 1, 1, 20, 8, dialog_,
                 reinterpret_cast<HMENU>(kList), nullptr, nullptr);
    CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 1, 10, 38, 1, dialog_,
                 reinterpret_cast<HMENU>(kPath), nullptr, nullptr);
    CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT, 22, 1, 16, 6,
                 dialog_, reinterpret_cast<HMENU>(kCombo), nullptr, nullptr);
  }
  std::vector<std::string> Items(int id = kList, UINT count = LB_GETCOUNT, UINT get = LB_GETTEXT) {
    std::vector<std::string> items;
    const int n = static_cast<int>(SendDlgItemMessage(dialog_, id, count, 0, 0));
    for (int i = 0; i < n; ++i) {
      char text[64] = {};
      SendDlgItemMessage(dialog_, id, get, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  std::string Here() {
    std::string here = "C:" + std::filesystem::current_path().string();
    for (char& c : here)
      if (c == '/') c = '\\';
    return here;
  }

  ScratchDir scratch_;
  Session session_;
  HWND dialog_ = nullptr;
};

TEST_F(DirListTest, TheFlagsLetInFilesDirectoriesAndTheDrive) {
  using Names = std::vector<std::string>;
  struct Case {
    UINT flags;
    const char* spec;
    Names items;
  };
  const Case cases[] = {
      {DDL_READWRITE, "*.*", {"notes.txt", "plan.doc"}},
      {DDL_READWRITE, "*.txt", {"notes.txt"}},
      // A directory only where the pattern names it: DlgDirList asks for every one apart.
      {DDL_DIRECTORY, "*.txt", {"notes.txt"}},
      {DDL_DIRECTORY, "w*", {"[work]"}},
      {DDL_DIRECTORY, "*.*", {"notes.txt", "plan.doc", "[..]", "[work]"}},
      {DDL_DIRECTORY | DDL_DRIVES, "*.doc", {"plan.doc", "[-c-]"}},
      {DDL_DIRECTORY | DDL_EXCLUSIVE, "*.*", {"[..]", "[work]"}},
      {DDL_DRIVES | DDL_EXCLUSIVE, "*.*", {"[-c-]"}},
  };
  for (const Case& c : cases) {
    SendDlgItemMessage(dialog_, kList, LB_RESETCONTENT, 0, 0);
    const LRESULT last = SendDlgItemMessage(dialog_, kList, LB_DIR, static_cast<WPARAM>(c.flags),
                                            reinterpret_cast<LPARAM>(c.spec));
    EXPECT_EQ(Items(), c.items) << c.spec << " " << c.flags;
    EXPECT_GE(last, 0) << c.spec << " " << c.flags;
  }
  EXPECT_EQ(SendDlgItemMessage(dialog_, kList, LB_DIR, 0, reinterpret_cast<LPARAM>("nowhere\\*.*")),
            LB_ERR);
  SendDlgItemMessage(dialog_, kCombo, CB_DIR, DDL_DIRECTORY, reinterpret_cast<LPARAM>("*.*"));
  EXPECT_EQ(Items(kCombo, CB_GETCOUNT, CB_GETLBTEXT),
            (std::vector<std::string>{"notes.txt", "plan.doc", "[..]", "[work]"}));
}

// As the real list box places them: sorted or not, a listing's files go among the files in order
// without regard to case, its directories after them, its drives at the end, also when a second
// listing adds to the first.
TEST_F(DirListTest, EachEntryTakesItsKindsPlaceWhateverTheSorting) {
  scratch_.Put("Zed.txt", "");
  const HWND unsorted = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE, 1, 1, 20, 8, dialog_,
                                     reinterpret_cast<HMENU>(kList + 10), nullptr, nullptr);
  for (HWND list : {GetDlgItem(dialog_, kList), unsorted}) {
    SendMessage(list, LB_DIR, DDL_DRIVES, reinterpret_cast<LPARAM>("*.txt"));
    SendMessage(list, LB_DIR, DDL_DIRECTORY | DDL_EXCLUSIVE, reinterpret_cast<LPARAM>("*.*"));
    SendMessage(list, LB_DIR, DDL_READWRITE, reinterpret_cast<LPARAM>("*.doc"));
    EXPECT_EQ(
        Items(GetDlgCtrlID(list)),
        (std::vector<std::string>{"notes.txt", "plan.doc", "Zed.txt", "[..]", "[work]", "[-c-]"}))
        << (list == unsorted ? "without" : "with") << " LBS_SORT";
  }
}

TEST_F(DirListTest, DlgDirListMovesToTheNamedDirectoryAndSelectReadsTheChoiceBack) {
  scratch_.Put("readme", "");
  const std::string top = Here();
  char spec[64] = "work\\*.txt";
  EXPECT_TRUE(DlgDirList(dialog_, spec, kList, kPath, DDL_DIRECTORY));
  EXPECT_STREQ(spec, "*.TXT");  // the pattern alone, in capitals
  EXPECT_EQ(Here(), top + "\\work");
  EXPECT_EQ(Items(), (std::vector<std::string>{"inside.txt", "[..]"}));
  char shown[260];
  GetDlgItemText(dialog_, kPath, shown, sizeof shown);
  EXPECT_EQ(std::string(shown), top + "\\work");

  char chosen[64] = "untouched";
  EXPECT_FALSE(DlgDirSelectEx(dialog_, chosen, sizeof chosen, kList));  // nothing chosen yet
  EXPECT_STREQ(chosen, "untouched");
  SendDlgItemMessage(dialog_, kList, LB_SETCURSEL, 0, 0);
  EXPECT_FALSE(DlgDirSelectEx(dialog_, chosen, sizeof chosen, kList));  // a file
  EXPECT_STREQ(chosen, "inside.txt");
  EXPECT_FALSE(DlgDirSelectEx(dialog_, chosen, 4, kList));  // cut to the buffer
  EXPECT_STREQ(chosen, "ins");
  SendDlgItemMessage(dialog_, kList, LB_SETCURSEL, 1, 0);
  EXPECT_TRUE(DlgDirSelect(dialog_, chosen, kList));  // a directory, with its separator
  EXPECT_STREQ(chosen, "..\\");

  // A directory named alone is moved to, and every file listed.
  char up[64] = "..";
  EXPECT_TRUE(DlgDirList(dialog_, up, kList, 0, DDL_DRIVES));
  EXPECT_EQ(Here(), top);
  EXPECT_EQ(Items(), (std::vector<std::string>{"notes.txt", "plan.doc", "readme", "[-c-]"}));
  SendDlgItemMessage(dialog_, kList, LB_SETCURSEL, 2, 0);
  EXPECT_FALSE(DlgDirSelectEx(dialog_, chosen, sizeof chosen, kList));
  EXPECT_STREQ(chosen, "readme.") << "a file without an extension is named with its dot";
  SendDlgItemMessage(dialog_, kList, LB_SETCURSEL, 3, 0);
  EXPECT_TRUE(DlgDirSelectEx(dialog_, chosen, sizeof chosen, kList));
  EXPECT_STREQ(chosen, "c:");

  char combo[64] = "*.doc";
  EXPECT_TRUE(DlgDirListComboBox(dialog_, combo, kCombo, 0, DDL_READWRITE));
  SendDlgItemMessage(dialog_, kCombo, CB_SETCURSEL, 0, 0);
  EXPECT_FALSE(DlgDirSelectComboBox(dialog_, chosen, kCombo));
  EXPECT_STREQ(chosen, "plan.doc");

  char missing[64] = "nowhere\\*.*";
  EXPECT_FALSE(DlgDirList(dialog_, missing, kList, kPath, 0));
  EXPECT_EQ(Here(), top);
  char any[64] = "*.*";
  EXPECT_FALSE(DlgDirList(dialog_, any, 99, 0, 0));  // no such list box
}

}  // namespace
}  // namespace user_test
