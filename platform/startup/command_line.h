// The process's arguments as the start-up reads them: the few options it answers itself, and
// otherwise the command line handed to WinMain.
#ifndef PLATFORM_STARTUP_COMMAND_LINE_H
#define PLATFORM_STARTUP_COMMAND_LINE_H

#include <string>
#include <vector>

namespace platform::startup {

struct StartRequest {
  enum class Action { kRun, kHelp, kVersion, kUnknownOption };
  Action action = Action::kRun;
  std::string option;       // the unknown option, for kUnknownOption
  std::string commandLine;  // for kRun: the arguments as WinMain receives them
};

// The first option decides: --help (or -h), --version, or any other word starting with "-" is
// unknown. "--" ends the options and is not passed on; a lone "-" is an argument.
StartRequest ReadArguments(const std::vector<std::string>& arguments);

// One command line from separate arguments, quoted so that the platform's C runtime splits it
// back into the same arguments: an argument with a blank or a quote, or an empty one, is put in
// quotes, and backslashes are doubled only where they stand before a quote.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// Text from outside (an option, TERM) as it may be written to the terminal in a message: every
// control byte shown as an escape (\e, \a, \x9b), so that none of it acts on the terminal.
std::string ShownSafely(const std::string& text);

}  // namespace platform::startup

#endif
