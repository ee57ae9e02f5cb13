#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/command_line.h"

namespace {

using platform::startup::JoinCommandLine;
using platform::startup::ReadArguments;
using platform::startup::ShownSafely;
using Action = platform::startup::StartRequest::Action;

TEST(CommandLine, TheFirstOptionDecides) {
  struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string option;
  };
  // Options match whole and in exact case, and one after a plain argument still counts. "--" ends
  // the options, and a lone "-" is a plain argument.
  const Case cases[] = {
      {{}, Action::kRun, ""},
      {{"--help"}, Action::kHelp, ""},
      {{"-h"}, Action::kHelp, ""},
      {{"--version"}, Action::kVersion, ""},
      {{"project", "--version"}, Action::kVersion, ""},
      {{"--help", "--bogus"}, Action::kHelp, ""},
      {{"--bogus", "--help"}, Action::kUnknownOption, "--bogus"},
      {{"-x"}, Action::kUnknownOption, "-x"},
      {{"--Help"}, Action::kUnknownOption, "--Help"},
      {{"--help=x"}, Action::kUnknownOption, "--help=x"},
      {{"--", "--help"}, Action::kRun, ""},
      {{"-"}, Action::kRun, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets keep empty arguments and inner spaces visible in a failure message.
    for (const std::string& a : c.arguments) shown += "[" + a + "]";
    auto request = ReadArguments(c.arguments);
    EXPECT_EQ(request.action, c.action) << shown;
    EXPECT_EQ(request.option, c.option) << shown;
  }
}

TEST(CommandLine, ArgumentsReachWinMainAsOneLineTheRuntimeSplitsBackTheSame) {
  struct Case {
    std::vector<std::string> arguments;
    std::string line;
  };
  // Quotes are added for empty arguments and for blanks, tabs or quotes inside. Backslashes are
  // doubled only before a quote, and a leading "--" is left out of the line.
  const Case cases[] = {
      {{}, ""},
      {{"a"}, "a"},
      {{"a", "b"}, "a b"},
      {{"two words"}, "\"two words\""},
      {{""}, "\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"say \"hi\""}, "\"say \\\"hi\\\"\""},
      {{"C:\\dir\\"}, "C:\\dir\\"},              // no quotes needed: backslashes stay as they are
      {{"C:\\my dir\\"}, "\"C:\\my dir\\\\\""},  // doubled before the closing quote
      {{"a\\\"b"}, "\"a\\\\\\\"b\""},            // one backslash before a quote: three and \"
      {{"--", "-x"}, "-x"},
      {{"-", "x y"}, "- \"x y\""},
  };
  for (const Case& c : cases) {
    auto request = ReadArguments(c.arguments);
    EXPECT_EQ(request.action, Action::kRun) << c.line;
    EXPECT_EQ(request.commandLine, c.line);
  }
  EXPECT_EQ(JoinCommandLine({"x", "", "y"}), "x \"\" y");
}

// An option or a TERM echoed in a message cannot retitle or clear the terminal: every control
// byte is written as an escape, and the rest (UTF-8 letters too) as it is.
TEST(CommandLine, TextEchoedInMessagesShowsControlBytesEscaped) {
  struct Case {
    std::string text, shown;
  } cases[] = {
      {"--x\x1b]0;t\a", "--x\\e]0;t\\a"},
      {"xterm\x1b[2J\r\n", "xterm\\e[2J\\x0d\\x0a"},
      {"a\x9b"
       "2J",
       "a\\x9b2J"},  // an 8-bit CSI
      {"a\xc2\x9b"
       "2J",
       "a\\x9b2J"},  // the same in UTF-8
      {"caf\xc3\xa9 \\ \x7f", "caf\xc3\xa9 \\\\ \\x7f"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownSafely(c.text), c.shown) << c.shown;
}

}  // namespace
