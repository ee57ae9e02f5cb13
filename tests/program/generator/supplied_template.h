// Writing a project from the template supplied beside the program, as the generation run does,
// into the current directory: the five files and the icon.
#ifndef TESTS_PROGRAM_GENERATOR_SUPPLIED_TEMPLATE_H
#define TESTS_PROGRAM_GENERATOR_SUPPLIED_TEMPLATE_H

#include <gtest/gtest.h>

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

// Fails the test when a section cannot be written.
inline void GenerateFromSuppliedTemplate(const char* name, const char* description,
                                         const char* author) {
  const std::filesystem::path data = SKELMINT_DATA_DIR;
  std::filesystem::copy_file(data / "skelmint.dat", "skelmint.dat",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::copy_file(data / "target.ico", std::string(name) + ".ico",
                             std::filesystem::copy_options::overwrite_existing);
  std::strcpy(projectSettings.programName, name);
  DeriveNameVariants();
  std::strcpy(projectSettings.directory, ".");
  std::strcpy(projectSettings.description, description);
  std::strcpy(projectSettings.authorName, author);
  BuildOutputPaths();
  dos::FILE* tmpl = dos::fopen("skelmint.dat", "r");
  ASSERT_NE(tmpl, nullptr);
  for (int i = 0; i < 5; ++i) {
    SectionCopy copy = CopySection(tmpl, SectionPath(i), kSectionMarkers[i]);
    EXPECT_TRUE(copy.markerFound && copy.opened && copy.written && copy.endFound)
        << kSectionMarkers[i];
  }
  dos::fclose(tmpl);
}

}  // namespace testsupport

#endif
