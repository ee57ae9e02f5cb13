/*
 * Checks length, then first character, then the rest, and stops at the first rule broken, so the
 * user sees one message per attempt.
 */
#include "settings/name_check.h"

#include <cstring>

namespace {

constexpr std::size_t kMaxNameLength = 8;
constexpr const char* kNameCaption = "Error in program name.  Please correct.";

// Exactly the ASCII letters and digits: every code above 127 is neither, whatever the code page.
constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int Refuse(const char* text, HWND owner) {
  MessageBox(owner, text, kNameCaption, MB_OK);
  return -1;
}

}  // namespace

int ValidateProgramName(const char* name, HWND owner) {
  if (std::strlen(name) > kMaxNameLength) {
    return Refuse("Program name is longer than 8 characters.", owner);
  }
  // An empty name is refused here too: its first character is the NUL, which is no letter.
  if (!IsLetter(name[0])) {
    return Refuse("First character of program name is not alphabetic", owner);
  }
  // The first character is a letter by now, so name + 1 is at worst the terminating NUL.
  for (const char* c = name + 1; *c != '\0'; ++c) {
    if (!IsLetter(*c) && !IsDigit(*c)) {
      return Refuse("Program name contains a character that is not alphanumeric", owner);
    }
  }
  return 0;
}
