#ifndef GENERATOR_TEMPLATE_LINE_H
#define GENERATOR_TEMPLATE_LINE_H

#include <array>
#include <cstddef>
#include <string_view>

#include "settings/project_settings.h"

// Replaces %c, %d, %l, %n and %u in template body lines with the project's values, as they are
// when the expander is made.
class LineExpander {
 public:
  LineExpander();

  // The bytes Expand may use for line: more than its expansion needs.
  static std::size_t RoomFor(std::string_view line);

  // Puts line up to its first newline, expanded and ending with exactly one newline, at out,
  // which has RoomFor(line) bytes; the end of what it put there.
  char* Expand(std::string_view line, char* out) const;

 private:
  struct Value {
    char text[FIELD_SIZE] = {};  // a whole field, so that it is copied in fixed pieces
    std::size_t length = 0;
  };

  std::array<Value, 5> values_;  // %c, %d, %l, %n, %u
};

#endif
