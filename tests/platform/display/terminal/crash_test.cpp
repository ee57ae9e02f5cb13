// A program that crashes while the platform drives the terminal: the terminal is given back all
// the same, however the crash came about.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "display/driver.h"
#include "display/terminal/terminal_driver.h"
#include "support/pty_terminal.h"
#include "user/window_system.h"

#include <windows.h>

namespace {

using platform::display::terminal::testing::PtyTerminal;
using platform::display::terminal::testing::WaitForChild;

// Each message sends the next: the stack runs out tens of thousands of calls deep.
LRESULT CALLBACK EndlessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) return SendMessage(window, WM_USER, wParam + 1, lParam) + 1;
  return DefWindowProc(window, message, wParam, lParam);
}

// The fault of an overflowed stack leaves no room on it for the handler: it runs on its own,
// puts the terminal's settings, screen, mouse and cursor back, and the process still ends by it.
TEST(Crash, AStackOverflowThroughSendMessageGivesTheTerminalBack) {
  setenv("TERM", "xterm-256color", 1);
  PtyTerminal pty(80, 24);
  const termios before = pty.Settings();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    auto driver =
        platform::display::terminal::OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    if (driver == nullptr) _exit(99);
    platform::display::SetDriver(driver.get());
    platform::user::AttachDisplay();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = EndlessProc;
    windowClass.lpszClassName = "Endless";
    if (RegisterClass(&windowClass) == 0) _exit(98);
    HWND window = CreateWindow("Endless", "endless", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 40, 10,
                               nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr) _exit(97);
    SendMessage(window, WM_USER, 0, 0);
    _exit(96);
  }
  int status = 0;
  status = WaitForChild(child, 10);
  ASSERT_NE(status, -1) << "it never ended";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "status " << status;
  const std::string output = pty.Drain();
  EXPECT_NE(output.find("\x1b[?1049l"), std::string::npos) << "the alternate screen left";
  EXPECT_NE(output.find("\x1b[?1000l"), std::string::npos) << "mouse reports off";
  EXPECT_NE(output.find("\x1b[?25h"), std::string::npos) << "the cursor shown";
  const termios after = pty.Settings();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
}

}  // namespace
