// A pseudo-terminal for driving the terminal driver as a terminal emulator would: the driver
// gets the slave side, the test reads what it sends from the master and types into it.
#ifndef TESTS_TERMINAL_PTY_TERMINAL_H
#define TESTS_TERMINAL_PTY_TERMINAL_H

#include <termios.h>

#include <string>
#include <thread>

namespace platform::display::terminal::testing {

// A child's wait status, or -1 when it has not ended within the seconds: it is killed then, so a
// child that never ends fails its test instead of hanging it. (An alarm in the child would be
// taken by the platform's own handler.)
int WaitForChild(int pid, int seconds);

class PtyTerminal {
 public:
  PtyTerminal(int columns, int rows);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  int Slave() const { return slave_; }
  int Master() const { return master_; }
  void SetSize(int columns, int rows);
  void Type(const std::string& bytes);
  // Types bytes once the driver reads keys (the terminal's own interrupt is off), from a thread
  // of its own, for what the terminal would take for itself while no keys are read (Ctrl+C).
  std::thread TypeWhileKeysAreRead(std::string bytes);
  // Everything sent to the terminal so far: a marker is written behind it on the slave side,
  // and the master is read until the marker comes (a bounded wait of a few seconds).
  std::string Drain();
  // Reads until text has come (what another process sends at its own pace): all read so far.
  std::string ReadUntil(const std::string& text);
  termios Settings() const;

 private:
  int master_ = -1, slave_ = -1;
};

}  // namespace platform::display::terminal::testing

#endif
