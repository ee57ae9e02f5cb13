// The terminal's modes as a last-in first-out stack. Each mode is pushed as it is switched on,
// with the bytes (or terminal settings) that switch it off and on again; every undo is also an
// exit step of the process. Undoing is signal-safe: write(2) and tcsetattr on data fixed when
// the mode was pushed, nothing allocated, nothing locked.
#ifndef PLATFORM_DISPLAY_TERMINAL_TERMINAL_MODES_H
#define PLATFORM_DISPLAY_TERMINAL_TERMINAL_MODES_H

#include <termios.h>

#include <string_view>

namespace platform::display::terminal::modes {

// The terminal the mode bytes are written to; set before the first push.
void SetTerminal(int fd);
// All of bytes to that terminal, however many writes it takes; nothing when it is gone.
void Write(std::string_view bytes);

// A mode switched on by bytes the caller has sent already. False when the stack is full or a
// string is too long to keep.
bool PushSequence(std::string_view on, std::string_view off);
// The settings of the terminal behind fd: on is what they are now, off what they were.
bool PushSettings(int fd, const termios& on, const termios& off);

// Every mode off, newest first, kept for Resume (a suspend).
void Suspend();
// Every mode on again, oldest first.
void Resume();
// Every mode off and forgotten: the driver closes.
void Release();

}  // namespace platform::display::terminal::modes

#endif
