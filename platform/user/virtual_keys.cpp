/*
 * Maps a typed character to the virtual key it comes from. CharacterKey tries the keypad first
 * when told to, then letters and digits, whose key codes are their own upper-case characters, then
 * the shifted digits and the punctuation table.
 */
#include "user/virtual_keys.h"

#include <cstring>

namespace platform::user {
namespace {

constexpr WPARAM kNoKey = 0xFF;

struct PunctuationKey {
  char plain, shifted;
  WPARAM key;
};

constexpr PunctuationKey kPunctuation[] = {
    {';', ':', VK_OEM_1},     {'=', '+', VK_OEM_PLUS},   {',', '<', VK_OEM_COMMA},
    {'-', '_', VK_OEM_MINUS}, {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2},
    {'`', '~', VK_OEM_3},     {'[', '{', VK_OEM_4},      {'\\', '|', VK_OEM_5},
    {']', '}', VK_OEM_6},     {'\'', '"', VK_OEM_7},
};

// The digit row shifted: ")" is on 0, "!" on 1, ... "(" on 9.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

WPARAM KeypadKey(unsigned char ch) {
  if (ch >= '0' && ch <= '9') return VK_NUMPAD0 + (ch - '0');
  switch (ch) {
    case '*':
      return VK_MULTIPLY;
    case '+':
      return VK_ADD;
    case ',':
      return VK_SEPARATOR;
    case '-':
      return VK_SUBTRACT;
    case '.':
      return VK_DECIMAL;
    case '/':
      return VK_DIVIDE;
    default:
      return kNoKey;
  }
}

}  // namespace

WPARAM CharacterKey(unsigned char ch, bool keypad) {
  if (keypad) {
    const WPARAM key = KeypadKey(ch);
    // A character the keypad lacks, such as '=', goes on to the main keys below.
    if (key != kNoKey) return key;
  }
  if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
  if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  if (ch == ' ') return VK_SPACE;
  // strchr would also find the string's ending zero, at index 10, so 0 is turned away first.
  if (ch == 0) return kNoKey;
  // '@' is at index 2 and so gives '2'.
  if (const char* at = std::strchr(kShiftedDigits, ch)) return '0' + (at - kShiftedDigits);
  for (const PunctuationKey& p : kPunctuation) {
    if (ch == static_cast<unsigned char>(p.plain) || ch == static_cast<unsigned char>(p.shifted)) {
      return p.key;
    }
  }
  return kNoKey;
}

}  // namespace platform::user
