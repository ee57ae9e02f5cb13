#include "generator/template_reader.h"

bool ReadTemplateLine(dos::FILE* templateFile, std::string& line) {
  line.clear();
  for (int c; (c = dos::fgetc(templateFile)) != dos::EOF_;) {
    line += static_cast<char>(c);
    if (c == '\n') return true;
  }
  return !line.empty();
}

bool LineBeginsWith(const std::string& line, std::string_view marker) {
  return line.compare(0, marker.size(), marker) == 0;
}
