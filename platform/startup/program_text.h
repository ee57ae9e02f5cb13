// The texts the start-up prints before any display is opened, and after it is given back. They
// belong to the program, not to the platform: the executable that links the start-up defines
// kProgramText.
#ifndef PLATFORM_STARTUP_PROGRAM_TEXT_H
#define PLATFORM_STARTUP_PROGRAM_TEXT_H

namespace platform::startup {

struct ProgramText {
  const char* name;     // the command's name, heading its messages on standard error
  const char* version;  // the line --version prints
  const char* usage;    // what --help prints, ending in a newline
  // Says what the person should know once the terminal is given back after a run (on standard
  // error); null for nothing.
  void (*afterRun)();
};

extern const ProgramText kProgramText;

}  // namespace platform::startup

#endif
