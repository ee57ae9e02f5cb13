// The virtual keys of what a terminal reports: WM_KEYDOWN carries the key a character is typed
// on (US layout), WM_CHAR the character itself.
#include <gtest/gtest.h>

#include <string>

#include "testing/session.h"

namespace user_test {
namespace {

using platform::testing::Session;

// One key press as the window's queue gives it: the wParam of WM_KEYDOWN and that of the WM_CHAR
// after it. A ch of 0 means the key typed no character; both 0 means no key press was waiting.
struct KeyAndChar {
  WPARAM key;
  WPARAM ch;
};

// The key press just typed, as the loop's TranslateMessage pairs it with its character.
KeyAndChar Pressed(HWND window) {
  MSG key{}, ch{};
  // The filter passes over whatever else is queued for the window, and the peek returns at once
  // where GetMessage would wait, so a missing key press fails the test instead of hanging it.
  if (!PeekMessage(&key, window, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) return {0, 0};
  // TranslateMessage posts the WM_CHAR, so it has to run before the second peek.
  TranslateMessage(&key);
  if (!PeekMessage(&ch, window, WM_CHAR, WM_CHAR, PM_REMOVE)) ch.wParam = 0;
  return {key.wParam, ch.wParam};
}

TEST(KeyCodes, EachCharacterComesFromTheKeyThatTypesIt) {
  Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Keys";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND window = CreateWindow("Keys", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 3, nullptr, nullptr,
                             nullptr, nullptr);
  // Key messages go to the window with the focus, and Pressed looks only at this window's.
  SetFocus(window);
  // Letters and digits have their capital's or digit's own code as virtual key, so 'a' and 'Z'
  // give 'A' and 'Z'. A shifted character names the key below it: '!' expects '1'. '+' stands
  // twice, as VK_OEM_PLUS and, from the keypad, as VK_ADD, with the same WM_CHAR.
  struct Case {
    char typed;
    bool keypad;
    WPARAM key;
  } cases[] = {
      {'a', false, 'A'},          {'Z', false, 'Z'},           {'7', false, '7'},
      {' ', false, VK_SPACE},     {'!', false, '1'},           {')', false, '0'},
      {'(', false, '9'},          {'@', false, '2'},           {',', false, VK_OEM_COMMA},
      {'<', false, VK_OEM_COMMA}, {'.', false, VK_OEM_PERIOD}, {'?', false, VK_OEM_2},
      {'/', false, VK_OEM_2},     {'~', false, VK_OEM_3},      {'`', false, VK_OEM_3},
      {';', false, VK_OEM_1},     {'+', false, VK_OEM_PLUS},   {'_', false, VK_OEM_MINUS},
      {'{', false, VK_OEM_4},     {'|', false, VK_OEM_5},      {']', false, VK_OEM_6},
      {'"', false, VK_OEM_7},     {'\xE9', false, 0xFF},       {'0', true, VK_NUMPAD0},
      {'9', true, VK_NUMPAD9},    {'*', true, VK_MULTIPLY},    {'+', true, VK_ADD},
      {'-', true, VK_SUBTRACT},   {'.', true, VK_DECIMAL},     {'/', true, VK_DIVIDE},
  };
  for (const Case& c : cases) {
    const std::string typed(1, c.typed);
    if (c.keypad) {
      session.TypeOnKeypad(typed);
    } else {
      session.Type(typed);
    }
    const KeyAndChar pressed = Pressed(window);
    EXPECT_EQ(pressed.key, c.key) << "'" << c.typed << "'" << (c.keypad ? " on the keypad" : "");
    // Where char is signed, '\xE9' is -23 and would widen to a huge WPARAM; the cast keeps it
    // 0xE9.
    EXPECT_EQ(pressed.ch, static_cast<unsigned char>(c.typed)) << "'" << c.typed << "'";
  }
}

// The keys that move and edit: some type a control character, the others none at all.
TEST(KeyCodes, NamedKeysTypeTheirControlCharacterOrNone) {
  using platform::display::Key;
  Session session;
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Keys";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND window = CreateWindow("Keys", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 3, nullptr, nullptr,
                             nullptr, nullptr);
  SetFocus(window);
  // A ch of 0 expects no WM_CHAR at all: Backspace types 8, Delete nothing.
  struct Case {
    Key key;
    WPARAM vk, ch;
  } cases[] = {
      {Key::kEnter, VK_RETURN, '\r'}, {Key::kEscape, VK_ESCAPE, 0x1B}, {Key::kTab, VK_TAB, '\t'},
      {Key::kBackspace, VK_BACK, 8},  {Key::kDelete, VK_DELETE, 0},    {Key::kInsert, VK_INSERT, 0},
      {Key::kLeft, VK_LEFT, 0},       {Key::kRight, VK_RIGHT, 0},      {Key::kUp, VK_UP, 0},
      {Key::kDown, VK_DOWN, 0},       {Key::kHome, VK_HOME, 0},        {Key::kEnd, VK_END, 0},
      {Key::kPageUp, VK_PRIOR, 0},    {Key::kPageDown, VK_NEXT, 0},
  };
  for (const Case& c : cases) {
    session.Press(c.key);
    const KeyAndChar pressed = Pressed(window);
    EXPECT_EQ(pressed.key, c.vk) << c.vk;
    EXPECT_EQ(pressed.ch, c.ch) << c.vk;
  }
}

}  // namespace
}  // namespace user_test
