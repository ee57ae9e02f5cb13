// The start-up in a process of its own, on a terminal: what reaches WinMain, and the texts the
// executable supplies for the options.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/pty_terminal.h"

namespace {

using platform::display::terminal::testing::PtyTerminal;

struct Outcome {
  // Stays -1 for a child ended by a signal, a value no exit status can equal.
  int status = -1;
  std::string commandLine;  // what WinMain was given; "<none>" when it never ran
  std::string screen;
};

// Forks a child that has a pseudo-terminal as its input and output, runs the program at
// STARTUP_PROBE in it, and waits before reading the screen and the file. The arguments come by
// value because argv points into their writable characters.
Outcome RunProbe(std::vector<std::string> arguments) {
  PtyTerminal pty(80, 24);
  // Tests of this suite run at once in separate processes: one file each.
  static int runs = 0;
  const std::string out = testing::TempDir() + "startup_probe_out." + std::to_string(getpid()) +
                          "." + std::to_string(++runs);
  // A file left under this name would make it look as if WinMain had run.
  std::remove(out.c_str());
  std::vector<char*> argv{const_cast<char*>(STARTUP_PROBE)};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(pty.Slave(), 0);
    dup2(pty.Slave(), 1);
    dup2(open("/dev/null", O_WRONLY), 2);
    setenv("TERM", "xterm", 1);
    setenv("STARTUP_PROBE_OUT", out.c_str(), 1);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit skips the exit handlers and buffered output inherited
    // from the test process.
    _exit(127);
  }
  Outcome o;
  int status = 0;
  waitpid(child, &status, 0);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.screen = pty.Drain();
  std::ifstream file(out);
  o.commandLine = file ? std::string(std::istreambuf_iterator<char>(file), {}) : "<none>";
  std::remove(out.c_str());
  return o;
}

TEST(StartUpProbe, ArgumentsReachWinMainAsOneQuotedCommandLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string commandLine;
  };
  const Case cases[] = {
      {{}, ""},
      {{"hello"}, "hello"},
      {{"two words", "x"}, "\"two words\" x"},
      {{"--", "--help", "-"}, "--help -"},
  };
  // In the last case "--" ends the options and is dropped, so "--help" after it arrives as plain
  // text.
  for (const Case& c : cases) {
    Outcome o = RunProbe(c.arguments);
    EXPECT_EQ(o.status, 0) << c.commandLine;
    EXPECT_EQ(o.commandLine, c.commandLine);
  }
}

TEST(StartUpProbe, OptionsPrintTheExecutablesTextsAndNeverReachWinMain) {
  Outcome help = RunProbe({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.screen, "Usage: probe\r\n");
  EXPECT_EQ(help.commandLine, "<none>");
  // An option counts even after a plain argument.
  Outcome version = RunProbe({"x", "--version"});
  EXPECT_EQ(version.screen, "probe 0.1\r\n");
  EXPECT_EQ(version.commandLine, "<none>");
  Outcome unknown = RunProbe({"-q"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.commandLine, "<none>");
}

}  // namespace
