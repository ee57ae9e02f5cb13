// A program of its own for the platform's start-up: its WinMain writes the command line it was
// given to the file named by STARTUP_PROBE_OUT and returns at once.
#include <windows.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "startup/program_text.h"

namespace {
void AfterRun() {
  std::fputs("probe: after the run\n", stderr);
}
}  // namespace

namespace platform::startup {
const ProgramText kProgramText = {"probe", "probe 0.1", "Usage: probe\n", AfterRun};
}

// With the command line "print", it writes to its standard output and error as a careless
// program would: escapes that would retitle the terminal and clear it, and text left in the
// buffer for exit to flush.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (const char* path = std::getenv("STARTUP_PROBE_OUT")) std::ofstream(path) << commandLine;
  if (std::string(commandLine) == "print") {
    std::printf("\x1b]0;pwned\x07\x1b[2J out\n");
    std::fflush(stdout);
    std::fprintf(stderr, "err\x1b[2J\n");
    std::printf("left in the buffer");
  }
  // With "flags", how its standard output writes: a slow reader must hold it up, never fail it.
  if (std::string(commandLine) == "flags") {
    if (const char* path = std::getenv("STARTUP_PROBE_OUT"))
      std::ofstream(path, std::ios::app)
          << ((fcntl(1, F_GETFL) & O_NONBLOCK) ? " nonblocking" : " blocking");
  }
  return 0;
}
