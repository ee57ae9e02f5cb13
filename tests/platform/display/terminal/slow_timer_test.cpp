// A program whose timer falls due again before its handler returns, on a real terminal: its
// keys still come, before the timer's next message, and Alt+F4 or Ctrl+C ends it.
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

int readyFd = -1;
int ticks = 0;

// Each tick works three times the timer's period without a call of the platform; from the third
// on the timer is always due, and the test types.
LRESULT CALLBACK SlowTickProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    if (++ticks == 3) {
      [[maybe_unused]] ssize_t n = write(readyFd, "r", 1);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(30);
    while (std::chrono::steady_clock::now() < until) {
    }
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Runs the program on a terminal of its own and types the key once its timer is always due:
// the exit status, or -1 when it never ended.
int StatusAfterTyping(const char* key) {
  setenv("TERM", "xterm-256color", 1);
  PtyTerminal pty(80, 24);
  int ready[2];
  if (pipe(ready) != 0) return -2;
  pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) {
    // The terminal is its own, as a shell's child has it, so that Ctrl+C typed while the handler
    // runs comes as the terminal's SIGINT.
    if (setsid() < 0 || ioctl(pty.Slave(), TIOCSCTTY, 0) != 0) _exit(96);
    std::string error;
    auto driver =
        platform::display::terminal::OpenTerminalDriverOn(pty.Slave(), pty.Slave(), error);
    if (driver == nullptr) _exit(99);
    platform::display::SetDriver(driver.get());
    platform::user::AttachDisplay();
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = SlowTickProc;
    windowClass.lpszClassName = "SlowTick";
    if (RegisterClass(&windowClass) == 0) _exit(98);
    HWND window = CreateWindow("SlowTick", "slow", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 40, 10,
                               nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr) _exit(97);
    readyFd = ready[1];
    SetTimer(window, 1, 10, nullptr);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    _exit(static_cast<int>(msg.wParam));
  }
  close(ready[1]);
  char byte;
  const bool readyRead = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (readyRead) pty.Type(key);
  return WaitForChild(child, 10);
}

TEST(SlowTimer, AltF4AndCtrlCEndAProgramWhoseTimerIsAlwaysDue) {
  struct Case {
    const char* label;
    const char* bytes;
  };
  const Case cases[] = {
      {"Alt+F4", "\x1b[1;3S"},  // as xterm sends it
      {"Ctrl+C", "\x03"},
  };
  for (const Case& c : cases) {
    const int status = StatusAfterTyping(c.bytes);
    ASSERT_NE(status, -1) << c.label << ": it never ended";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.label << ": status " << status;
  }
}

}  // namespace
