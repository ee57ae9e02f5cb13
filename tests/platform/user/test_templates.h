// Dialog and menu templates of the tests' own, put in place of the program's resources.
#ifndef TESTS_PLATFORM_USER_TEST_TEMPLATES_H
#define TESTS_PLATFORM_USER_TEST_TEMPLATES_H

#include <windows.h>

#include <cstdint>
#include <vector>

namespace user_test {

enum : UINT {
  kLabelId = 10,
  kNameId = 100,   // edit, 9 cells wide, tab stop
  kPlaceId = 101,  // edit, 25 cells wide, scrolls sideways, tab stop
  kOkId = 1028,    // default push button, tab stop
  kCancelId = 1029,
  kNoteId = 11,  // static text, no tab stop
};

// "TESTBOX": a modal dialog with the controls above, in that order (the label first, the note
// between the edit fields and the buttons). "SHOWNBOX": modeless, visible, with a caption and one
// static text kNoteId. "ODDBOX": a dialog with a control of a class nobody registered.
// "TESTMENU": "&File" popup (&Open 1, &Save 2), "&Run" 3 on the bar.
class TestTemplates {
 public:
  TestTemplates();
  ~TestTemplates();
  TestTemplates(const TestTemplates&) = delete;
  TestTemplates& operator=(const TestTemplates&) = delete;

 private:
  std::vector<uint8_t> image_;
};

}  // namespace user_test

#endif
