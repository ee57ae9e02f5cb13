// The terminal's capabilities from terminfo, for the entry looked up last.
#ifndef PLATFORM_DISPLAY_TERMINAL_CAPABILITIES_H
#define PLATFORM_DISPLAY_TERMINAL_CAPABILITIES_H

#include <string>
#include <utility>

#include "display/terminal/screen_writer.h"

namespace platform::display::terminal {

// Looks the entry of the terminal type up (TERM's where name is null), with the size of the
// terminal on fd, and makes it the current one; false for a type terminfo does not know.
bool LoadEntry(const char* name, int fd);
// Frees the current entry.
void FreeEntry();
// The number the entry gives (its lines and cols: the terminal's size when it was looked up);
// -1 where it has none.
int Number(const char* name);
// The capability's text as terminfo holds it; empty where the terminal lacks it.
std::string Capability(const char* name);
// The bytes the capability sends, as tputs makes them: its padding ("$<2>") becomes the delay or
// pad characters this terminal wants, never text. For the mode stack, which writes them itself,
// also from a signal handler.
std::string Sent(const char* name);
// The bytes that take the screen over and give it back on exit: the alternate screen where the
// terminal has one; otherwise nothing, and on exit what was drawn is
// cleared, or where even that is missing, scrolled up out of view from the last of rows.
std::pair<std::string, std::string> ScreenModes(int rows);
// What a capability with two numbers sends, padded as Sent's; empty where the terminal lacks it.
std::string SentWith(const char* name, int first, int second);
// The strings the screen writer sends, from the terminal's entry.
TerminalStrings WriterStrings();

}  // namespace platform::display::terminal

#endif
