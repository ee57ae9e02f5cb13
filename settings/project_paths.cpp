/*
 * Joins the parts of a project path and tests whether they fit a text field, either while
 * composing or beforehand from the lengths alone.
 */
#include "settings/project_paths.h"

#include <cstring>
#include <string>

namespace {

// The longest extension a project file gets: ".def" and ".ico".
constexpr std::size_t kLongestExtension = 4;

}  // namespace

bool ComposeProjectPath(char (&field)[FIELD_SIZE], const char* directory, const char* programName,
                        const char* extension) {
  std::string path = std::string(directory) + "/" + programName + extension;
  // size() leaves out the NUL: 119 characters fit, 120 do not.
  if (path.size() > FIELD_SIZE - 1) {
    field[0] = '\0';
    return false;
  }
  std::memcpy(field, path.c_str(), path.size() + 1);
  return true;
}

// With an 8-letter name the directory may have 106 characters: 106 + 1 + 8 + 4 = 119.
bool OutputPathsFit(const char* directory, const char* programName) {
  return std::strlen(directory) + 1 + std::strlen(programName) + kLongestExtension <=
         FIELD_SIZE - 1;
}
