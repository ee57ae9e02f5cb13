#include "generator/section_copy.h"

#include <string_view>

#include "generator/file_handle.h"
#include "generator/template_line.h"
#include "generator/template_reader.h"

namespace {

bool FindMarker(TemplateReader& reader, const char* marker) {
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (LineBeginsWith(line, marker)) return true;
  }
  return false;
}

bool WriteLine(std::string_view line, dos::FILE* output) {
  return dos::fwrite(line.data(), 1, line.size(), output) == line.size();
}

}  // namespace

SectionCopy CopySection(dos::FILE* templateFile, const char* outputPath, const char* marker) {
  SectionCopy result;
  // The output is opened only once the marker is found, so a section missing from the template
  // leaves no empty file behind and an existing one untouched.
  TemplateReader reader(templateFile);
  result.markerFound = FindMarker(reader, marker);
  if (!result.markerFound) return result;
  FileHandle output = OpenFile(outputPath, "wt");
  result.opened = output != nullptr;
  if (!result.opened) return result;

  bool writable = true;
  LineExpander expander;
  std::string_view line;
  while (reader.ReadLine(line)) {
    if (LineBeginsWith(line, kEndMarker)) {
      result.endFound = true;
      break;
    }
    // After a failed write the rest of the body is still read, so that the next section is
    // sought from the right place.
    if (writable) writable = WriteLine(expander.Expand(line), output.get());
  }
  result.written = CloseChecked(output) && writable;
  return result;
}
