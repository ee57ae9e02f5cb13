// The built program started as a user would: options answered with no terminal at all, and
// the stub message, with the reason apart on standard error, when there is no terminal to use.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/pty_terminal.h"

extern char** environ;

namespace {

using platform::display::terminal::testing::PtyTerminal;

constexpr char kStub[] = "This program requires Microsoft Windows.\n";
constexpr char kVersionLine[] = "skelmint " SKELMINT_VERSION "\n";

struct Outcome {
  std::string out, err;
  int status = -1;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

// Runs the program with TERM set to `term` (unset when none). Its standard input and output are
// the terminal's side of `pty` when one is given; otherwise input is /dev/null, output a pipe, and
// the process has no controlling terminal at all.
Outcome RunProgram(std::vector<std::string> arguments, std::optional<std::string> term,
                   PtyTerminal* pty = nullptr) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "TERM=", 5) != 0 && std::strncmp(*e, "LSAN_OPTIONS=", 13) != 0)
      env.emplace_back(*e);
  if (term) env.push_back("TERM=" + *term);
  env.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" SKELMINT_LSAN_SUPPRESSIONS);
  std::vector<char*> envp, argv{const_cast<char*>(SKELMINT_EXECUTABLE)};
  for (auto& e : env) envp.push_back(e.data());
  for (auto& a : arguments) argv.push_back(a.data());
  envp.push_back(nullptr);
  argv.push_back(nullptr);

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    if (pty) {
      dup2(pty->Slave(), 0);
      dup2(pty->Slave(), 1);
    } else {
      setsid();
      dup2(open("/dev/null", O_RDONLY), 0);
      dup2(out[1], 1);
    }
    dup2(err[1], 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Outcome o;
  int status = 0;
  waitpid(child, &status, 0);
  o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = pty ? pty->Drain() : ReadAll(out[0]);
  if (pty) close(out[0]);
  o.err = ReadAll(err[0]);
  return o;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

TEST(StartUp, HelpAndVersionNeedNoTerminal) {
  for (const char* option : {"--help", "-h"}) {
    Outcome o = RunProgram({option}, std::nullopt);
    EXPECT_EQ(o.status, 0) << option;
    EXPECT_EQ(o.err, "") << option;
    EXPECT_EQ(o.out.rfind("Usage: skelmint", 0), 0u) << o.out;
    // What a first run needs: the files it reads, where the shipped ones are for this build (run
    // from its build tree: the checkout's), how to copy them.
    for (const std::string& part :
         {std::string("skelmint.dat"), std::string("target.ico"), std::string("current directory"),
          std::string("cp " SKELMINT_CHECKOUT_DATA_DIR "/* ."), std::string("Alt+M"),
          std::string("Enter presses"), std::string("Escape")})
      EXPECT_NE(o.out.find(part), std::string::npos) << part;
  }
  Outcome v = RunProgram({"--version"}, "xterm");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, kVersionLine);
  EXPECT_EQ(v.err, "");
}

TEST(StartUp, HelpOrVersionThatCannotBeWrittenIsAFailure) {
  for (const char* option : {"--help", "--version"}) {
    int status = std::system(
        (std::string("'") + SKELMINT_EXECUTABLE + "' " + option + " >/dev/full </dev/null")
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option << ": " << status;
  }
}

TEST(StartUp, AnUnknownOptionGivesTheUsageOnStandardErrorAndStatusTwo) {
  struct Case {
    const char* option;
    const char* shown;  // an option's control bytes are echoed escaped, never acting on a terminal
  } cases[] = {{"--bogus", "--bogus"},
               {"-x", "-x"},
               {"--Help", "--Help"},
               {"--x\x1b]0;t\a", "--x\\e]0;t\\a"}};
  for (const Case& c : cases) {
    Outcome o = RunProgram({c.option}, "xterm");
    EXPECT_EQ(o.status, 2) << c.shown;
    EXPECT_EQ(o.out, "") << c.shown;
    EXPECT_EQ(o.err.rfind(std::string("skelmint: unknown option \"") + c.shown + "\"\n", 0), 0u)
        << o.err;
    EXPECT_NE(o.err.find("Usage: skelmint"), std::string::npos) << c.shown;
  }
}

TEST(StartUp, OnATerminalOptionsAreAnsweredWithoutTouchingIt) {
  PtyTerminal pty(80, 24);
  const termios before = pty.Settings();
  Outcome help = RunProgram({"--help"}, "xterm", &pty);
  EXPECT_EQ(help.status, 0);
  Outcome bogus = RunProgram({"--bogus"}, "xterm", &pty);
  EXPECT_EQ(bogus.status, 2);
  Outcome version = RunProgram({"--version"}, "xterm", &pty);
  // Exactly the texts, with the line ends the terminal's own settings make: no byte of screen
  // set-up, and the settings as they were.
  EXPECT_EQ(version.out, WithCrLf(kVersionLine));
  EXPECT_EQ(help.out.rfind("Usage: skelmint", 0), 0u);
  EXPECT_EQ(help.out.find('\033'), std::string::npos);
  EXPECT_EQ(bogus.out, "");
  const termios after = pty.Settings();
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

TEST(StartUp, WithoutAUsableTerminalTheStubMessageAndWhyApart) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::optional<std::string> term;
    bool onPty;
    std::string reason;
  };
  const Case cases[] = {
      {"no terminal", {}, "xterm", false, "standard input or output is not a terminal"},
      {"arguments but no terminal",
       {"hello", "--", "--help"},
       "xterm",
       false,
       "standard input or output is not a terminal"},
      {"TERM unset", {}, std::nullopt, true, "TERM is not set"},
      {"TERM empty", {}, "", true, "TERM is not set"},
      {"dumb terminal", {}, "dumb", true, "the terminal \"dumb\" cannot place the cursor"},
      {"unknown terminal",
       {},
       "no-such-terminal",
       true,
       "unknown terminal type \"no-such-terminal\""},
      {"TERM with escapes", {}, "x\x1b]0;t\a", true, "unknown terminal type \"x\\e]0;t\\a\""},
  };
  for (const Case& c : cases) {
    PtyTerminal pty(80, 24);
    Outcome o = RunProgram(c.arguments, c.term, c.onPty ? &pty : nullptr);
    EXPECT_EQ(o.status, 1) << c.what;
    EXPECT_EQ(o.out, c.onPty ? WithCrLf(kStub) : std::string(kStub)) << c.what;
    EXPECT_EQ(o.err, "skelmint: cannot draw on the terminal: " + c.reason + "\n") << c.what;
  }
}

}  // namespace
