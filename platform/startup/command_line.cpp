/*
 * Sorts the process's arguments into an action for the start-up or one command line for the
 * program. ReadArguments stops at the first option it meets; without one, the collected words go
 * through JoinCommandLine, which has Quoted protect each.
 */
#include "startup/command_line.h"

namespace platform::startup {
namespace {

std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  std::string out = "\"";
  size_t backslashes = 0;
  // Backslashes are held back until the next character shows whether they need doubling. For a\"b
  // the one backslash becomes three before the quote.
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: there each one is escaped, and so is the quote.
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');  // they stand before the closing quote
  return out + '"';
}

}  // namespace

StartRequest ReadArguments(const std::vector<std::string>& arguments) {
  StartRequest request;
  std::vector<std::string> passed;
  bool options = true;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
      continue;
    }
    // Options are still recognised after ordinary words, until "--" is seen.
    if (!options || argument.size() < 2 || argument[0] != '-') {
      passed.push_back(argument);
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      request.action = StartRequest::Action::kHelp;
    } else if (argument == "--version") {
      request.action = StartRequest::Action::kVersion;
    } else {
      request.action = StartRequest::Action::kUnknownOption;
      request.option = argument;
    }
    // The command line stays empty here, and later arguments are not looked at.
    return request;
  }
  request.commandLine = JoinCommandLine(passed);
  return request;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ' ';
    line += Quoted(arguments[i]);
  }
  return line;
}

}  // namespace platform::startup
