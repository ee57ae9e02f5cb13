// The signals that concern a terminal program. Ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT)
// and fatal ones (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) run the process's exit steps and are
// raised again with their default action, so the exit status still tells the signal; they run
// on a stack of their own, so that a stack overflow is given back too. The terminal's own SIGINT
// (Ctrl+C while no keys are read) is noted for the driver to hand on as the key, or ends the
// process with status 0 where the program does not look for its keys within a second. SIGTSTP
// switches the terminal modes off, stops, and switches them on again when continued. SIGWINCH
// and SIGCONT are noted for the driver, which a wake-up descriptor tells without delay.
#ifndef PLATFORM_DISPLAY_TERMINAL_TERMINAL_SIGNALS_H
#define PLATFORM_DISPLAY_TERMINAL_TERMINAL_SIGNALS_H

#include <string>

namespace platform::display::terminal::signals {

// Installs the handlers, keeping the actions they replace. False, with why, when it cannot.
bool Install(std::string& error);
// Puts the replaced actions back.
void Uninstall();

// Readable while something is noted; -1 before Install.
int WakeFd();

struct Noted {
  bool resized = false;
  bool resumed = false;      // continued after a stop: the screen must be drawn anew
  bool interrupted = false;  // Ctrl+C while no keys were read: to be handed on as the key
};
// What was noted since the last call, and clears it.
Noted Take();

}  // namespace platform::display::terminal::signals

#endif
