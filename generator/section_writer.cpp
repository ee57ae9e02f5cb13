#include "generator/section_writer.h"

#include <windows.h>

#include <string>

#include "generator/progress_box.h"
#include "generator/section_copy.h"
#include "generator/template_reader.h"
#include "settings/app_globals.h"

namespace {

constexpr const char* kTemplateEndsEarly = "Template ends early";

}  // namespace

bool WriteSection(TemplateReader& reader, const char* outputPath, const char* marker) {
  ShowProgress(outputPath);
  const SectionCopy copy = CopySection(reader, outputPath, marker);
  if (!copy.markerFound) {
    const std::string text = std::string(kTemplateFileName) + ": no section " + marker;
    MessageBox(mainWindow, text.c_str(), kTemplateEndsEarly, MB_OK);
    return false;
  }
  if (!copy.opened) {
    MessageBox(mainWindow, outputPath, "Cannot open", MB_OK);
    return true;
  }
  if (!copy.written) MessageBox(mainWindow, outputPath, "Cannot write file", MB_OK);
  if (!copy.endFound) {
    const std::string text =
        std::string(kTemplateFileName) + ": section " + marker + " has no %end";
    MessageBox(mainWindow, text.c_str(), kTemplateEndsEarly, MB_OK);
    return false;
  }
  return true;
}
