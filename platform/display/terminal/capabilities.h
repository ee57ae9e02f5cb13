// The terminal's capabilities from terminfo, for the current curses terminal.
#ifndef PLATFORM_DISPLAY_TERMINAL_CAPABILITIES_H
#define PLATFORM_DISPLAY_TERMINAL_CAPABILITIES_H

#include <string>
#include <utility>

#include "display/terminal/screen_writer.h"

namespace platform::display::terminal {

// The capability's text as terminfo holds it; empty where the terminal lacks it.
std::string Capability(const char* name);
// The bytes the capability sends, as tputs makes them: its padding ("$<2>") becomes the delay or
// pad characters this terminal wants, never text. For the mode stack, which writes them itself,
// also from a signal handler.
std::string Sent(const char* name);
// The bytes that take the screen over and give it back on exit: the alternate screen where the
// terminal has one (curses entered it already); otherwise nothing, and on exit what was drawn is
// cleared, or where even that is missing, scrolled up out of view from the last of rows.
std::pair<std::string, std::string> ScreenModes(int rows);
// The strings the screen writer sends, from the terminal's entry.
TerminalStrings WriterStrings();

}  // namespace platform::display::terminal

#endif
