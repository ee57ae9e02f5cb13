#include "script_lexer.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace rc {
namespace {

constexpr int64_t kMaxNumber = 0xFFFFFFFFLL;

// strchr also matches the set's own terminator, so a NUL from the text is turned away first.
bool OneOf(const char* set, char c) {
  return c != '\0' && std::strchr(set, c) != nullptr;
}
// The cast matters because the ctype functions are undefined for negative char values.
bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A line marker, "# 12 "file" 2" or "#line 12 "file"": sets the line (and file) of the next line.
bool ReadLineMarker(const std::string& line, int& nextLine, std::string& file) {
  // The caller passes the line from its # on, so the scan starts just after it.
  std::size_t i = 1;
  while (i < line.size() && line[i] == ' ') ++i;
  if (line.compare(i, 4, "line") == 0) i += 4;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i]))) return false;
  long number = 0;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
    number = number * 10 + (line[i++] - '0');
    // Checked after each digit, so the value cannot overflow and fits the int it is narrowed to.
    if (number > 100000000) return false;
  }
  nextLine = static_cast<int>(number);
  while (i < line.size() && line[i] == ' ') ++i;
  // The name is optional; without one, file keeps the value the caller put in.
  if (i < line.size() && line[i] == '"') {
    std::string name;
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      name += line[i];
    }
    file = name;
  }
  return true;
}

// A character for a message: itself in quotes when printable, else its code.
std::string Shown(char c) {
  if (std::isprint(static_cast<unsigned char>(c))) return std::string("'") + c + "'";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
  return code;
}

}  // namespace

// Bytes from 0x80 up pass through unchanged, as do quotes and backslashes; a byte of 1 becomes
// \x01.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Describe(const Location& where) {
  return (where.file ? *where.file : std::string("?")) + ":" + std::to_string(where.line);
}

bool Tokenize(const std::string& text, const std::string& file, std::vector<Token>& out,
              std::string& error) {
  out.clear();
  Location where{std::make_shared<const std::string>(file), 1};
  auto fail = [&](const std::string& what) {
    error = Describe(where) + ": " + what;
    return false;
  };

  std::size_t start = 0;
  int nextLine = 1;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    where.line = nextLine++;

    std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos && line[first] == '#') {
      std::string markerFile = *where.file;
      if (line.compare(first, 7, "#pragma") == 0) continue;
      if (!ReadLineMarker(line.substr(first), nextLine, markerFile))
        return fail("unknown preprocessor line " + Quoted(line.substr(first)));
      if (markerFile != *where.file) where.file = std::make_shared<const std::string>(markerFile);
      continue;
    }

    std::size_t i = 0;
    while (i < line.size()) {
      char c = line[i];
      if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
        ++i;
        continue;
      }
      Token token;
      token.where = where;
      if (c == 'L' && i + 1 < line.size() && line[i + 1] == '"') {
        token.wide = true;  // a wide string: the same as a narrow one from its quote on
        c = line[++i];
      }
      if (IsNameStart(c)) {
        std::size_t j = i;
        // A file named without quotes ("pic.bmp", "art\\pic.bmp") is one word: a dot or a path
        // separator between name characters belongs to no other token.
        while (j < line.size() &&
               (IsNameChar(line[j]) || (OneOf(".\\/", line[j]) && j + 1 < line.size() &&
                                        IsNameChar(line[j + 1]))))
          ++j;
        token.kind = TokenKind::kName;
        token.text = line.substr(i, j - i);
        i = j;
      } else if (std::isdigit(static_cast<unsigned char>(c))) {
        std::size_t j = i;
        int base = 10;
        if (c == '0' && j + 1 < line.size() && (line[j + 1] == 'x' || line[j + 1] == 'X')) {
          base = 16;
          j += 2;
        }
        std::size_t digits = j;
        int64_t value = 0;
        bool tooLarge = false;
        for (; j < line.size() && std::isxdigit(static_cast<unsigned char>(line[j])); ++j) {
          char d = line[j];
          int digit = std::isdigit(static_cast<unsigned char>(d))
                          ? d - '0'
                          : std::tolower(static_cast<unsigned char>(d)) - 'a' + 10;
          if (digit >= base) break;
          value = value * base + digit;
          if (value > kMaxNumber) tooLarge = true, value = kMaxNumber;
        }
        std::size_t suffix = j;
        while (j < line.size() && OneOf("lLuU", line[j])) ++j;
        if (j == digits || (j < line.size() && IsNameChar(line[j])) || j - suffix > 3)
          return fail("malformed number " + Quoted(line.substr(i, j + 1 - i)));
        if (tooLarge) return fail("number " + line.substr(i, j - i) + " out of range");
        token.kind = TokenKind::kNumber;
        token.text = line.substr(i, j - i);
        token.wide = line.substr(suffix, j - suffix).find_first_of("lL") != std::string::npos;
        token.number = value;
        i = j;
      } else if (c == '"') {
        // A doubled quote stands for one quote; a few backslash escapes are understood.
        std::size_t j = i + 1;
        bool closed = false;
        while (j < line.size()) {
          char d = line[j];
          if (d == '"') {
            if (j + 1 < line.size() && line[j + 1] == '"') {
              token.text += '"';
              j += 2;
              continue;
            }
            closed = true;
            ++j;
            break;
          }
          if (d == '\\' && j + 1 < line.size()) {
            char e = line[j + 1];
            const char* from = "nt\\\"";
            const char* to = "\n\t\\\"";
            if (OneOf(from, e)) {
              const char* k = std::strchr(from, e);
              token.text += to[k - from];
              j += 2;
              continue;
            }
          }
          token.text += d;
          ++j;
        }
        if (!closed) return fail("unterminated string");
        // The stored forms end every string at its first NUL.
        if (token.text.find('\0') != std::string::npos) return fail("string holds a NUL character");
        token.kind = TokenKind::kString;
        i = j;
      } else if (OneOf(",|+-()~{}", c)) {
        token.kind = TokenKind::kPunct;
        token.text = std::string(1, c);
        ++i;
      } else {
        return fail("unexpected character " + Shown(c));
      }
      out.push_back(std::move(token));
    }
  }
  Token end;
  end.where = where;
  out.push_back(end);
  return true;
}

}  // namespace rc
