#include "generator/template_line.h"

#include <cstring>
#include <memory>

#include "settings/project_settings.h"

namespace {

// The value a placeholder letter stands for; nullptr when the letter is no placeholder.
const char* PlaceholderValue(char letter) {
  switch (letter) {
    case 'c':
      return projectSettings.capitalizedName;
    case 'd':
      return projectSettings.description;
    case 'l':
      return projectSettings.programName;
    case 'n':
      return projectSettings.authorName;
    case 'u':
      return projectSettings.upperName;
    default:
      return nullptr;
  }
}

// Room for the expansion of a line of length characters: every two of them may be a
// placeholder whose value fills a whole field. Kept from line to line, so expanding costs no
// allocation once lines stop growing.
char* ResultRoom(std::size_t length) {
  static std::unique_ptr<char[]> room;
  static std::size_t size = 0;
  const std::size_t needed = length + (length / 2 + 1) * FIELD_SIZE + 1;
  if (needed > size) {
    room = std::make_unique_for_overwrite<char[]>(needed);
    size = needed;
  }
  return room.get();
}

}  // namespace

void ExpandTemplateLine(std::string& line) {
  // The line ends at its first newline; a last line without one gets one, so every written line
  // ends with exactly one newline.
  const char* p = line.data();
  const auto* newline = static_cast<const char*>(std::memchr(p, '\n', line.size()));
  const char* const end = newline ? newline : p + line.size();
  char* const result = ResultRoom(static_cast<std::size_t>(end - p));
  char* out = result;
  for (;;) {
    // The text up to the next '%' goes over in one copy.
    const auto* percent = static_cast<const char*>(std::memchr(p, '%', end - p));
    const char* const run = percent ? percent : end;
    std::memcpy(out, p, run - p);
    out += run - p;
    // A '%' right before the newline stands for itself.
    if (percent == nullptr || percent + 1 == end) {
      if (percent) *out++ = '%';
      break;
    }
    const char next = percent[1];
    if (const char* value = PlaceholderValue(next)) {
      // Inserted as it is: a '%' inside a value starts nothing. A value is a text field, so it
      // fits the room counted for it.
      for (int i = 0; i < FIELD_SIZE - 1 && value[i] != '\0'; ++i) *out++ = value[i];
    } else {
      *out++ = '%';
      *out++ = next;
    }
    p = percent + 2;
  }
  *out++ = '\n';
  line.assign(result, out);
}
