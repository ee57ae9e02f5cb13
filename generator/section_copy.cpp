#include "generator/section_copy.h"

#include <string>

#include "generator/file_handle.h"
#include "generator/template_line.h"
#include "generator/template_reader.h"

namespace {

bool FindMarker(dos::FILE* templateFile, const char* marker) {
  std::string line;
  while (ReadTemplateLine(templateFile, line)) {
    if (LineBeginsWith(line, marker)) return true;
  }
  return false;
}

bool WriteLine(const std::string& line, dos::FILE* output) {
  return dos::fwrite(line.data(), 1, line.size(), output) == line.size();
}

}  // namespace

SectionCopy CopySection(dos::FILE* templateFile, const char* outputPath, const char* marker) {
  SectionCopy result;
  // The output is opened only once the marker is found, so a section missing from the template
  // leaves no empty file behind and an existing one untouched.
  result.markerFound = FindMarker(templateFile, marker);
  if (!result.markerFound) return result;
  FileHandle output = OpenFile(outputPath, "wt");
  result.opened = output != nullptr;
  if (!result.opened) return result;

  bool writable = true;
  std::string line;
  while (ReadTemplateLine(templateFile, line)) {
    if (LineBeginsWith(line, kEndMarker)) {
      result.endFound = true;
      break;
    }
    ExpandTemplateLine(line);
    // After a failed write the rest of the body is still read, so that the next section is
    // sought from the right place.
    if (writable) writable = WriteLine(line, output.get());
  }
  result.written = CloseChecked(output) && writable;
  return result;
}
