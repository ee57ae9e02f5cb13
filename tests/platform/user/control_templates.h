// Dialog templates of the control tests, put in place of the program's resources while an object
// of ControlTemplates lives.
#ifndef TESTS_PLATFORM_USER_CONTROL_TEMPLATES_H
#define TESTS_PLATFORM_USER_CONTROL_TEMPLATES_H

#include <windows.h>

#include <cstdint>
#include <vector>

namespace user_test {

// "BUTTONBOX", modal, 40 by 14 cells inside a frame, at (0, 0) of the screen; in template order:
enum : UINT {
  kOneId = 201,        // "&One" automatic radio button, WS_GROUP | WS_TABSTOP, cells (2,1) 15 wide
  kTwoId = 202,        // "&Two", automatic radio, (2,2)
  kThreeId = 203,      // "Th&ree", automatic radio, (2,3)
  kPlainAId = 211,     // "Plain A" radio button, WS_GROUP | WS_TABSTOP, (20,1) 15 wide
  kPlainBId = 212,     // "Plain B" radio button, (20,2)
  kAutoCheckId = 301,  // "&Auto check" automatic check box, WS_GROUP | WS_TABSTOP, (2,5)
  kCheckId = 302,      // "Check" check box, WS_TABSTOP, (2,6)
  kStateId = 303,      // "State" 3-state, WS_TABSTOP, (2,7)
  kAutoStateId = 304,  // "Auto state" automatic 3-state, WS_TABSTOP, (2,8)
  kInsideId = 306,     // "Inside" automatic check box with BS_LEFTTEXT, WS_TABSTOP, (21,6) 12 wide
  kGroupId = 305,      // "&Group" group box around it, made after it, (19,4) 18 by 5 cells
  kNameLabelId = 401,  // "&Name:" static, WS_GROUP, (2,10)
  kNameFieldId = 402,  // edit, WS_TABSTOP | WS_BORDER, (10,10) 10 wide
  kPushId = 501,       // "&Push" push button, WS_TABSTOP, (26,12) 10 wide
};
// IDOK "OK" default push button, WS_GROUP | WS_TABSTOP, (2,12) 10 wide; IDCANCEL "Cancel" push
// button, WS_TABSTOP, (14,12) 10 wide; then kPushId.

// "EDITBOX", modal, 30 by 12 cells inside a frame, at (0, 0) of the screen; in template order:
enum : UINT {
  kUpperId = 601,   // ES_UPPERCASE | ES_AUTOHSCROLL, WS_TABSTOP, cells (2,1) 10 wide
  kLowerId = 602,   // ES_LOWERCASE | ES_AUTOHSCROLL, WS_TABSTOP, (2,2) 10 wide
  kSecretId = 603,  // ES_PASSWORD | ES_AUTOHSCROLL, WS_TABSTOP, (2,3) 10 wide
  kShortId = 604,   // plain, WS_TABSTOP, (2,4) 6 wide: takes six characters
  kNotesId = 605,   // ES_MULTILINE | ES_AUTOVSCROLL, WS_TABSTOP, (2,6) 12 by 3, lines wrapped
  kLogId = 607,   // ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, (14,1) 12 by 4: its bar in the last
                  // column
  kMemoId = 606,  // ES_MULTILINE | ES_WANTRETURN, WS_TABSTOP, (16,6) 10 by 2: two lines only
};
// IDOK "OK" default push button, WS_TABSTOP, (2,10) 8 wide.

// "STATICBOX", modeless, 26 by 13 cells inside a frame, at (0, 0) of the screen: one static of
// each style (see control_templates.cpp), ids 700 and up.

class ControlTemplates {
 public:
  ControlTemplates();
  ~ControlTemplates();
  ControlTemplates(const ControlTemplates&) = delete;
  ControlTemplates& operator=(const ControlTemplates&) = delete;

 private:
  std::vector<uint8_t> image_;
};

}  // namespace user_test

#endif
