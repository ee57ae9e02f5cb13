/*
 * Walks a fixed table of sections with one shared template reader, handing each section's marker
 * and configured path to WriteSection.
 */
#include "generator/generation_run.h"

#include "generator/file_handle.h"
#include "generator/section_writer.h"
#include "generator/template_reader.h"
#include "settings/project_settings.h"

namespace {

struct Section {
  const char* marker;
  // A member pointer keeps the table constant while the path is read from projectSettings at each
  // run.
  char (ProjectSettings::*path)[FIELD_SIZE];
};

// The order in which the sections stand in the template and are written.
constexpr Section kSections[] = {
    {"%source", &ProjectSettings::sourcePath},  {"%include", &ProjectSettings::headerPath},
    {"%def", &ProjectSettings::definitionPath}, {"%resource", &ProjectSettings::resourcePath},
    {"%make", &ProjectSettings::makePath},
};

}  // namespace

void GenerateProjectFiles(HWND owner) {
  FileHandle templateFile = OpenSuppliedFile(kTemplateFileName, "r");
  if (!templateFile) {
    MessageBox(owner, kTemplateFileName, "Cannot open file", MB_OK);
    return;
  }
  // templateFile keeps ownership and, declared first, outlives the reader.
  TemplateReader reader(templateFile.get());
  for (const Section& section : kSections) {
    // False at %def, for example, leaves %resource and %make untried.
    if (!WriteSection(reader, projectSettings.*section.path, section.marker)) break;
  }
}
