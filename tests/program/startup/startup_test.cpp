#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  std::string output;
  int status = -1;
};

Outcome RunCommand(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
  int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(StartUp, WithoutATerminalThePlatformStubMessageAndStatusOne) {
  // Input and output both away from a terminal, and each alone.
  for (const char* redirect : {" </dev/null", " </dev/null 2>/dev/null", ""}) {
    Outcome o = RunCommand(std::string("'") + SKELMINT_EXECUTABLE + "'" + redirect);
    EXPECT_EQ(o.output, "This program requires Microsoft Windows.\n") << redirect;
    EXPECT_EQ(o.status, 1) << redirect;
  }
}

}  // namespace
