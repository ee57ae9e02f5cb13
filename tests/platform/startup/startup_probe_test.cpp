// The start-up in a process of its own, on a terminal: what reaches WinMain, and the texts the
// executable supplies for the options.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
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

// stderr is where the child's standard error goes (the null device when empty); stdoutFile is
// what SKELMINT_STDOUT is set to (unset when empty).
Outcome RunProbe(std::vector<std::string> arguments, const std::string& stderrFile = "",
                 const std::string& stdoutFile = "") {
  PtyTerminal pty(80, 24);
  // Tests of this suite run at once in separate processes: one file each.
  static int runs = 0;
  const std::string out = testing::TempDir() + "startup_probe_out." + std::to_string(getpid()) +
                          "." + std::to_string(++runs);
  std::remove(out.c_str());
  std::vector<char*> argv{const_cast<char*>(STARTUP_PROBE)};
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    unsetenv("SKELMINT_STDOUT");
    dup2(pty.Slave(), 0);
    dup2(pty.Slave(), 1);
    if (stderrFile.empty()) {
      dup2(open("/dev/null", O_WRONLY), 2);
    } else {
      dup2(pty.Slave(), 2);
    }
    if (!stdoutFile.empty()) setenv("SKELMINT_STDOUT", stdoutFile.c_str(), 1);
    setenv("TERM", "xterm", 1);
    setenv("STARTUP_PROBE_OUT", out.c_str(), 1);
    execv(argv[0], argv.data());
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

// A program's standard output and error never reach the terminal the platform draws on: they go
// nowhere, or to the file SKELMINT_STDOUT names, what exit flushes included; what the executable
// says after the run comes once the terminal is given back.
TEST(StartUpProbe, AProgramsOwnOutputGoesAsideAndTheTerminalGetsOnlyTheScreen) {
  const std::string file = testing::TempDir() + "startup_probe_stdout." + std::to_string(getpid());
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "SKELMINT_STDOUT" : "nowhere");
    std::remove(file.c_str());
    Outcome o = RunProbe({"print"}, "terminal", named ? file : "");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.screen.find("pwned"), std::string::npos) << o.screen;
    EXPECT_EQ(o.screen.find("\x1b[2J"), std::string::npos) << o.screen;
    EXPECT_EQ(o.screen.find("left in the buffer"), std::string::npos) << o.screen;
    const std::size_t left = o.screen.find("\x1b[?1049l");
    const std::size_t after = o.screen.find("probe: after the run");
    ASSERT_NE(left, std::string::npos) << o.screen;
    ASSERT_NE(after, std::string::npos) << o.screen;
    EXPECT_LT(left, after) << "said once the terminal is given back";
    std::ifstream in(file, std::ios::binary);
    const std::string kept = in ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
    EXPECT_EQ(kept, named ? "\x1b]0;pwned\x07\x1b[2J out\nerr\x1b[2J\nleft in the buffer" : "");
  }
  std::remove(file.c_str());
}

// A reader named by SKELMINT_STDOUT, such as a pipe, is opened without waiting for one to come,
// but the program's writes to it wait for the reader as writes to a pipe do.
TEST(StartUpProbe, OutputToANamedPipeWaitsForItsReader) {
  const std::string fifo = testing::TempDir() + "startup_probe_fifo." + std::to_string(getpid());
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Outcome o = RunProbe({"flags"}, "", fifo);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.commandLine, "flags blocking");
  close(reader);
  std::remove(fifo.c_str());
}

}  // namespace
