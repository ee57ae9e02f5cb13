// Writing a project from the template supplied beside the program, as the generation run does,
// into the current directory: the five files and the icon.
#ifndef TESTS_PROGRAM_GENERATOR_SUPPLIED_TEMPLATE_H
#define TESTS_PROGRAM_GENERATOR_SUPPLIED_TEMPLATE_H

#include <cstring>
#include <filesystem>
#include <string>

#include "generator/section_copy.h"
#include "settings/project_settings.h"

namespace testsupport {

inline constexpr const char* kSectionMarkers[] = {"%source", "%include", "%def", "%resource",
                                                  "%make"};

// The output paths of the five sections, in their order.
inline const char* SectionPath(int section) {
  const char* paths[] = {projectSettings.sourcePath, projectSettings.headerPath,
                         projectSettings.definitionPath, projectSettings.resourcePath,
                         projectSettings.makePath};
  return paths[section];
}

// Writes the project from DATA_DIR's skelmint.dat and target.ico. Gives "" when all went well,
// else what went wrong.
inline std::string GenerateFromTemplate(const std::filesystem::path& dataDir, const char* name,
                                        const char* description, const char* author) {
  for (const char* value : {name, description, author}) {
    if (std::strlen(value) >= FIELD_SIZE) return std::string("value too long: ") + value;
  }
  std::error_code failed;
  std::filesystem::copy_file(dataDir / "target.ico", std::string(name) + ".ico",
                             std::filesystem::copy_options::overwrite_existing, failed);
  if (failed) return "cannot copy target.ico: " + failed.message();
  std::strcpy(projectSettings.programName, name);
  DeriveNameVariants();
  std::strcpy(projectSettings.directory, ".");
  std::strcpy(projectSettings.description, description);
  std::strcpy(projectSettings.authorName, author);
  BuildOutputPaths();
  dos::FILE* tmpl = dos::fopen((dataDir / "skelmint.dat").c_str(), "r");
  if (tmpl == nullptr) return "cannot open skelmint.dat";
  std::string problem;
  TemplateReader reader(tmpl);
  for (int i = 0; i < 5 && problem.empty(); ++i) {
    SectionCopy copy = CopySection(reader, SectionPath(i), kSectionMarkers[i]);
    if (!(copy.markerFound && copy.opened && copy.written && copy.endFound))
      problem = std::string("section ") + kSectionMarkers[i] + " not written whole";
  }
  dos::fclose(tmpl);
  return problem;
}

inline std::string GenerateFromSuppliedTemplate(const char* name, const char* description,
                                                const char* author) {
  return GenerateFromTemplate(SKELMINT_DATA_DIR, name, description, author);
}

}  // namespace testsupport

#endif
