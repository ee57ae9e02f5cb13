// A program whose timer falls due again before its handler returns, on a real terminal: its
// keys still come, before the timer's next message.
#include <gtest/gtest.h>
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

TEST(SlowTimer, AltF4EndsAProgramWhoseTimerIsAlwaysDue) {
  setenv("TERM", "xterm-256color", 1);
  PtyTerminal pty(80, 24);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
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
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  pty.Type("\x1b[1;3S");  // Alt+F4, as xterm sends it
  int status = 0;
  status = WaitForChild(child, 10);
  ASSERT_NE(status, -1) << "it never ended";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
