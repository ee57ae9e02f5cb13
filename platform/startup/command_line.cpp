/*
 * Turns the process's arguments into a start-up action or a command line, and makes outside text
 * printable. ReadArguments walks the arguments once: an option ends the walk with its action set,
 * while the others are collected for JoinCommandLine, which has Quoted treat each on its own.
 * ShownSafely stands apart from that path. Nothing here keeps state between calls.
 */
#include "startup/command_line.h"

namespace platform::startup {
namespace {

std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) return argument;
  // A run of backslashes is held back until the next character shows what it stands before: a\"b
  // has one before a quote, so 1 * 2 + 1 = 3 are written and the result is "a\\\"b".
  std::string out = "\"";
  size_t backslashes = 0;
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
    // Later arguments are not looked at, and commandLine stays empty.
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

std::string ShownSafely(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A C1 control comes as one byte in an 8-bit terminal, as two in UTF-8 (0xC2 0x80-0x9F).
    const bool utf8C1 = byte == 0xc2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9f;
    if (byte == 0x1b) {
      shown += "\\e";
    } else if (byte == 0x07) {
      shown += "\\a";
    } else if (byte == '\\') {
      // Doubled, so that a backslash and an e in the text cannot be taken for the escape byte.
      shown += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && byte <= 0x9f) || utf8C1) {
      // For the two-byte form the index moves on to the second byte, so 0xC2 0x9B is shown once,
      // as \x9b.
      const unsigned char value = utf8C1 ? static_cast<unsigned char>(text[++i]) : byte;
      shown += "\\x";
      shown += kHex[value >> 4];
      shown += kHex[value & 0xf];
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}

}  // namespace platform::startup
