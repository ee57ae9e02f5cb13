// The virtual key a typed character comes from, on the US layout the terminal's keys are read as.
#ifndef PLATFORM_USER_VIRTUAL_KEYS_H
#define PLATFORM_USER_VIRTUAL_KEYS_H

#include <windows.h>

namespace platform::user {

// A shifted character gives the key it is typed on ('!' the 1 key, '?' the / key); a keypad
// character the keypad's own key. A character no key of the layout types (an accented letter)
// gives 0xFF, the code no key has.
WPARAM CharacterKey(unsigned char ch, bool keypad);

}  // namespace platform::user

#endif
