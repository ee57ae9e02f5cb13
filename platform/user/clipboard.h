// The clipboard (clipboard.cpp): one per session, its data in global memory.
#ifndef PLATFORM_USER_CLIPBOARD_H
#define PLATFORM_USER_CLIPBOARD_H

#include <string>
#include <string_view>

namespace platform::user {

// Puts text on the clipboard as CF_TEXT in place of everything it held, whoever has it open: the
// terminal's paste, which a person made outside the program. False when no memory was left.
bool SetClipboardText(std::string_view text);
// The CF_TEXT on the clipboard, up to its terminating zero; false when it holds none.
bool ClipboardText(std::string& text);

}  // namespace platform::user

#endif
