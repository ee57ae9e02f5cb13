// What the window system puts in a key message's lParam beyond the repeat count: the character
// where the real system keeps the scan code (TranslateMessage makes WM_CHAR of it), and the
// context code of a key pressed while Alt is held.
#ifndef PLATFORM_USER_KEY_MESSAGE_H
#define PLATFORM_USER_KEY_MESSAGE_H

#include <windows.h>

namespace platform::user {

inline constexpr LPARAM kAltContextBit = 1L << 29;

}  // namespace platform::user

#endif
