#include "generator/template_line.h"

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

}  // namespace

void ExpandTemplateLine(std::string& line) {
  // The line ends at its first newline; a last line without one gets one, so every written line
  // ends with exactly one newline.
  const std::string::size_type end = line.find('\n');
  const std::string::size_type length = end == std::string::npos ? line.size() : end;
  std::string result;
  result.reserve(length + 1);
  for (std::string::size_type i = 0; i < length; ++i) {
    if (line[i] != '%' || i + 1 == length) {
      result += line[i];  // a '%' right before the newline stands for itself
      continue;
    }
    const char next = line[++i];
    if (const char* value = PlaceholderValue(next)) {
      result += value;  // inserted as it is: a '%' inside a value starts nothing
    } else {
      result += '%';
      result += next;
    }
  }
  result += '\n';
  line = std::move(result);
}
