// startup/ is linked into the program's executable only, never into tests; it may include every
// part of the platform.
//
// The platform's start-up: the options it answers itself, a display to draw on, an instance of
// the module, then WinMain. Every way out after WinMain has started goes through dos::exit, so the
// exit steps (the terminal given back) run.
#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// The process's standard output and error as they were before the run, while the program's go
// elsewhere; -1 when they are not put aside.
int savedOutput = -1;
int savedError = -1;

// A windowed program's standard output and error go nowhere, as on the real system: to the file
// SKELMINT_STDOUT names, or to the null device, so that nothing a program prints reaches the
// terminal the platform draws on. The terminal's own output is apart, on a descriptor of its own.
void SetProgramOutputAside() {
  const char* named = std::getenv("SKELMINT_STDOUT");
  int sink = -1;
  if (named != nullptr && *named != '\0') {
    sink = open(named, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  }
  if (sink < 0) sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  fcntl(sink, F_SETFL, fcntl(sink, F_GETFL) & ~O_NONBLOCK);
  std::fflush(stdout);
  std::fflush(stderr);
  savedOutput = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  savedError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  dup2(sink, STDOUT_FILENO);
  dup2(sink, STDERR_FILENO);
  close(sink);
}

// At exit, after the terminal is given back: what the program left in its buffers goes where
// the rest of its output went, then the process's own output is the terminal's again for what
// the executable says after the run.
void AfterRun() {
  std::fflush(stdout);
  std::fflush(stderr);
  if (savedOutput >= 0) dup2(savedOutput, STDOUT_FILENO);
  if (savedError >= 0) dup2(savedError, STDERR_FILENO);
  if (kProgramText.afterRun != nullptr) kProgramText.afterRun();
  std::fflush(stderr);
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
                   platform::startup::ShownSafely(request.option).c_str(), kProgramText.usage);
      return 2;
    case StartRequest::Action::kRun:
      break;
  }

  std::string error;
  const int terminalOutput = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  std::unique_ptr<platform::display::Driver> driver =
      platform::display::terminal::OpenTerminalDriverOn(STDIN_FILENO, terminalOutput, error);
  if (!driver) {
    if (terminalOutput >= 0) close(terminalOutput);
    // Outside the window system the executable does what its stub does; the reason, apart, tells
    // a person what to change.
    std::fputs("This program requires Microsoft Windows.\n", stdout);
    std::fflush(stdout);
    std::fprintf(stderr, "%s: cannot draw on the terminal: %s\n", kProgramText.name,
                 platform::startup::ShownSafely(error).c_str());
    return 1;
  }
  SetProgramOutputAside();
  std::atexit(AfterRun);
  platform::display::SetDriver(driver.get());
  platform::user::AttachDisplay();
  HINSTANCE instance = platform::kernel::CreateInstance();

  std::string commandLine = request.commandLine;
  int result = WinMain(instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
  dos::exit(result);
}
