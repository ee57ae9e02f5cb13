// Tokens of a preprocessed resource script, each with the script file and line it came from
// (the preprocessor's line markers map included files and lines back to their source).
#ifndef TOOLS_RC_SCRIPT_LEXER_H
#define TOOLS_RC_SCRIPT_LEXER_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rc {

struct Location {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

std::string Describe(const Location& where);  // "file:line"
// Text from the script for an error message, in double quotes, with line breaks, tabs and other
// control characters written as escapes: an error stays on its one line.
std::string Quoted(const std::string& text);

enum class TokenKind { kName, kNumber, kString, kPunct, kEnd };

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;    // a name as written, a string's contents, a punctuation character
  int64_t number = 0;  // a number's value
  bool wide = false;   // a string written L"...", or a number with the L (long) suffix
  Location where;
};

// The tokens, ending with one kEnd token. False, with error "file:line: what", on an
// unterminated string, a malformed or too large number, or a character that belongs to no token.
bool Tokenize(const std::string& text, const std::string& file, std::vector<Token>& out,
              std::string& error);

}  // namespace rc

#endif
