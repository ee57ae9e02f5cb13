#ifndef GENERATOR_TEMPLATE_LINE_H
#define GENERATOR_TEMPLATE_LINE_H

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "settings/project_settings.h"

// Replaces %c, %d, %l, %n and %u in template body lines with the project's values, as they are
// when the expander is made.
class LineExpander {
 public:
  LineExpander();
  LineExpander(const LineExpander&) = delete;
  LineExpander& operator=(const LineExpander&) = delete;

  // line up to its first newline, expanded, ending with exactly one newline; it stays valid until
  // the next call.
  std::string_view Expand(std::string_view line);

 private:
  struct Value {
    char text[FIELD_SIZE] = {};  // a whole field, so that it is copied in one piece
    std::size_t length = 0;
  };

  const Value* ValueOf(char letter) const;
  char* RoomFor(std::string_view line);

  std::array<Value, 5> values_;
  std::unique_ptr<char[]> room_;
  std::size_t roomSize_ = 0;
};

#endif
