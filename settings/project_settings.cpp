/*
 * Holds the project record and fills its derived fields from the entered ones. programName and
 * directory must be set before the functions here run, and both must run again after a change,
 * since nothing updates the copies by itself.
 */
#include "settings/project_settings.h"

#include <cstring>

#include "settings/project_paths.h"

// Static storage starts zeroed, so each field is an empty string until it is filled.
ProjectSettings projectSettings;

namespace {

// Only a to z change: no locale or code page takes part.
constexpr char ToUpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void CopyField(char (&field)[FIELD_SIZE], const char* text) {
  // strncpy writes no NUL when text has 119 characters or more, hence the explicit one in the last
  // byte.
  std::strncpy(field, text, FIELD_SIZE - 1);
  field[FIELD_SIZE - 1] = '\0';
}

}  // namespace

void DeriveNameVariants() {
  CopyField(projectSettings.capitalizedName, projectSettings.programName);
  projectSettings.capitalizedName[0] = ToUpperLetter(projectSettings.capitalizedName[0]);
  CopyField(projectSettings.upperName, projectSettings.programName);
  for (char* c = projectSettings.upperName; *c != '\0'; ++c) *c = ToUpperLetter(*c);
}

// A path that does not fit is left empty while the others are still composed.
void BuildOutputPaths() {
  ProjectSettings& s = projectSettings;
  ComposeProjectPath(s.sourcePath, s.directory, s.programName, ".c");
  ComposeProjectPath(s.headerPath, s.directory, s.programName, ".h");
  ComposeProjectPath(s.definitionPath, s.directory, s.programName, ".def");
  ComposeProjectPath(s.resourcePath, s.directory, s.programName, ".rc");
  ComposeProjectPath(s.makePath, s.directory, s.programName, "");
}

const char* GetProgramName() {
  return projectSettings.programName;
}
const char* GetDirectory() {
  return projectSettings.directory;
}
