// A program of its own for the platform's start-up: its WinMain writes the command line it was
// given to the file named by STARTUP_PROBE_OUT and returns at once.
#include <windows.h>

#include <cstdlib>
#include <fstream>

#include "startup/program_text.h"

namespace platform::startup {
const ProgramText kProgramText = {"probe", "probe 0.1", "Usage: probe\n"};
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (const char* path = std::getenv("STARTUP_PROBE_OUT")) std::ofstream(path) << commandLine;
  return 0;
}
