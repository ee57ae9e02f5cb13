// The dialog the list box, scroll bar and combo box tests share: "LISTSBOX", its procedure,
// which notes what it is told, and the fixture that runs it in a headless session.
#ifndef TESTS_PLATFORM_USER_CONTROLS_LIST_DIALOG_H
#define TESTS_PLATFORM_USER_CONTROLS_LIST_DIALOG_H

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/session.h"

namespace user_test {

enum : UINT {
  kFruitId = 300,
  kPickId = 301,
  kLevelId = 302,
  kDepthId = 303,
  kSimpleId = 305,
  kDropId = 306,
  kChoiceId = 307,
  kDoneId = 304,
};

// "LISTSBOX" at the screen's top left corner, without a frame, so control cells are dialog
// cells: a sorted list box of seven rows (a border round five strings, the bar in column 15) at
// column 2, row 1; a multiple-selection one of three strings at column 20; a horizontal scroll
// bar of 20 cells at row 8; a vertical one of 5 cells at column 38; on row 10 a simple combo box
// (its list on rows 11 to 14), a drop-down one at column 20 and a drop-down list at column 36
// whose list of seven rows, dropped from row 16, reaches past the dialog's last row, 19; a push
// button.
class ListTemplates {
 public:
  ListTemplates();
  ~ListTemplates();

 private:
  std::vector<uint8_t> image_;
};

// What the dialog's procedure was told: notifications as "id:code", scroll messages as
// "H:code:pos" or "V:code:pos".
extern std::vector<std::string> told;
extern std::string shownAtSelChange;  // what a box's field showed as its parent heard of a choice
extern int focusNotes;
extern HWND box;

INT_PTR CALLBACK ListsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
std::string TextOf(int id, int index);
LRESULT Fruit(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LPARAM Str(const char* s);

class ListControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    told.clear();
    shownAtSelChange.clear();
    focusNotes = 0;
    box = nullptr;
  }
  int Run() {
    return static_cast<int>(DialogBox(session_.Instance(), "ListsBox", nullptr, ListsProc));
  }
  platform::testing::Session session_;
  ListTemplates templates_;
};

}  // namespace user_test

#endif
