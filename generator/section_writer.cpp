/*
 * Copies one template section into one output file and turns the outcome into message boxes. A
 * missing marker, a missing end or a failed template read returns false; trouble with the output
 * file alone is reported and returns true.
 */
#include "generator/section_writer.h"

#include <windows.h>

#include <string>

#include "generator/progress_box.h"
#include "generator/section_copy.h"
#include "generator/template_reader.h"
#include "settings/app_globals.h"

namespace {

constexpr const char* kTemplateEndsEarly = "Template ends early";

// Says why the template gave no more lines: it ended early, as what says, or could not be read.
// False: the run stops.
bool TemplateStopped(const TemplateReader& reader, const std::string& what) {
  if (reader.Failed()) {
    MessageBox(mainWindow, kTemplateFileName, "Cannot read file", MB_OK);
  } else {
    MessageBox(mainWindow, what.c_str(), kTemplateEndsEarly, MB_OK);
  }
  return false;
}

}  // namespace

bool WriteSection(TemplateReader& reader, const char* outputPath, const char* marker) {
  ShowProgress(outputPath);
  const SectionCopy copy = CopySection(reader, outputPath, marker);
  if (!copy.markerFound) {
    return TemplateStopped(reader, std::string(kTemplateFileName) + ": no section " + marker);
  }
  if (!copy.opened) {
    MessageBox(mainWindow, outputPath, "Cannot open", MB_OK);
    // The section's body is still unread here; the next marker search passes over it line by line.
    return true;
  }
  // Not a reason to stop: the body was read on to its end even so, and the reader stands where the
  // next search should start.
  if (!copy.written) MessageBox(mainWindow, outputPath, "Cannot write file", MB_OK);
  if (!copy.endFound) {
    return TemplateStopped(reader,
                           std::string(kTemplateFileName) + ": section " + marker + " has no %end");
  }
  return true;
}
