// The platform's start-up: a display to draw on, an instance of the module, then WinMain. Every
// way out goes through dos::exit, so the exit steps (the terminal given back) run.
#include <windows.h>

#include <cstdio>
#include <dos.h>
#include <string>

#include "display/driver.h"
#include "display/terminal/terminal_driver.h"
#include "kernel/module.h"
#include "user/window_system.h"

int main(int argc, char** argv) {
  std::string error;
  std::unique_ptr<platform::display::Driver> driver =
      platform::display::terminal::OpenTerminalDriver(error);
  if (!driver) {
    // Outside the window system the executable does what its stub does.
    std::fputs("This program requires Microsoft Windows.\n", stdout);
    return 1;
  }
  platform::display::SetDriver(driver.get());
  platform::user::AttachDisplay();
  HINSTANCE instance = platform::kernel::CreateInstance();

  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  int result = WinMain(instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
  dos::exit(result);
}
