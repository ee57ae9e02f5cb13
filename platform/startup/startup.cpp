// startup/ is linked into the program's executable only, never into tests; it may include every
// part of the platform.
//
// The platform's start-up: the options it answers itself, a display to draw on, an instance of
// the module, then WinMain. Every way out after WinMain has started goes through dos::exit, so the
// exit steps (the terminal given back) run.
#include <windows.h>

#include <cstdio>
#include <dos.h>
#include <string>
#include <vector>

#include "display/driver.h"
#include "display/terminal/terminal_driver.h"
#include "kernel/module.h"
#include "startup/command_line.h"
#include "startup/program_text.h"
#include "user/window_system.h"

namespace {

using platform::startup::kProgramText;
using platform::startup::StartRequest;

// Status 0 only when the whole text reached standard output.
int Print(const std::string& text) {
  bool written = std::fputs(text.c_str(), stdout) >= 0;
  return std::fflush(stdout) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Options are answered before the terminal is looked at, so they work with none at all.
  const StartRequest request =
      platform::startup::ReadArguments(std::vector<std::string>(argv + (argc > 0), argv + argc));
  switch (request.action) {
    case StartRequest::Action::kHelp:
      return Print(kProgramText.usage);
    case StartRequest::Action::kVersion:
      return Print(std::string(kProgramText.version) + "\n");
    case StartRequest::Action::kUnknownOption:
      std::fprintf(stderr, "%s: unknown option \"%s\"\n\n%s", kProgramText.name,
                   request.option.c_str(), kProgramText.usage);
      return 2;
    case StartRequest::Action::kRun:
      break;
  }

  std::string error;
  std::unique_ptr<platform::display::Driver> driver =
      platform::display::terminal::OpenTerminalDriver(error);
  if (!driver) {
    // Outside the window system the executable does what its stub does; the reason, apart, tells
    // a person what to change.
    std::fputs("This program requires Microsoft Windows.\n", stdout);
    std::fflush(stdout);
    std::fprintf(stderr, "%s: cannot draw on the terminal: %s\n", kProgramText.name, error.c_str());
    return 1;
  }
  platform::display::SetDriver(driver.get());
  platform::user::AttachDisplay();
  HINSTANCE instance = platform::kernel::CreateInstance();

  std::string commandLine = request.commandLine;
  int result = WinMain(instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
  dos::exit(result);
}
