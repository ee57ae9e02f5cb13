#include "settings/project_settings.h"

#include <cstring>
#include <string>

#include "settings/project_paths.h"

ProjectSettings projectSettings;

namespace {

// Only a to z change: no locale or code page takes part.
constexpr char ToUpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The longest extension a project file gets: ".def" and ".ico".
constexpr std::size_t kLongestExtension = 4;

void CopyField(char (&field)[FIELD_SIZE], const char* text) {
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

bool ComposeProjectPath(char (&field)[FIELD_SIZE], const char* directory, const char* programName,
                        const char* extension) {
  std::string path = std::string(directory) + "/" + programName + extension;
  if (path.size() > FIELD_SIZE - 1) {
    field[0] = '\0';
    return false;
  }
  std::memcpy(field, path.c_str(), path.size() + 1);
  return true;
}

void BuildOutputPaths() {
  ProjectSettings& s = projectSettings;
  ComposeProjectPath(s.sourcePath, s.directory, s.programName, ".c");
  ComposeProjectPath(s.headerPath, s.directory, s.programName, ".h");
  ComposeProjectPath(s.definitionPath, s.directory, s.programName, ".def");
  ComposeProjectPath(s.resourcePath, s.directory, s.programName, ".rc");
  ComposeProjectPath(s.makePath, s.directory, s.programName, "");
}

bool OutputPathsFit(const char* directory, const char* programName) {
  return std::strlen(directory) + 1 + std::strlen(programName) + kLongestExtension <=
         FIELD_SIZE - 1;
}

const char* GetProgramName() {
  return projectSettings.programName;
}
const char* GetDirectory() {
  return projectSettings.directory;
}
