// The terminal display: terminfo looked up through ncurses' tinfo, the terminal's modes set, output
// through the display's own screen writer (only what changed), input decoded by our own decoder.
#ifndef PLATFORM_DISPLAY_TERMINAL_TERMINAL_DRIVER_H
#define PLATFORM_DISPLAY_TERMINAL_TERMINAL_DRIVER_H

#include <memory>
#include <string>

#include "display/driver.h"

namespace platform::display::terminal {

// The smallest screen the window system is given: the largest dialog (267 x 120 dialog units,
// 67 x 15 cells) with its frame and caption, over the main window's title and menu bars. A
// smaller terminal is reported as this size and shows a notice instead of the screen.
inline constexpr int kMinColumns = 72;
inline constexpr int kMinRows = 20;

// Between 25 and 50 ms: long enough for a sequence split over a slow line, short enough that
// Escape alone still feels immediate.
inline constexpr int kEscapeDelayMs = 30;

// The driver on the process's standard input and output: nullptr, with why in error, when they are
// not a terminal or the terminal cannot be set up.
std::unique_ptr<Driver> OpenTerminalDriver(std::string& error);
// The same on any terminal descriptors (a pseudo-terminal in tests and benchmarks). One driver
// at a time: the terminal's modes and signal handlers belong to the process.
std::unique_ptr<Driver> OpenTerminalDriverOn(int inFd, int outFd, std::string& error);

}  // namespace platform::display::terminal

#endif
