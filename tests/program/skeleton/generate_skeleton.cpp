// generate_skeleton: writes a project from the shipped template with the values given, as Make
// Program does, so the build can compile the skeleton the tests run.
//   generate_skeleton OUT_DIR NAME DESCRIPTION AUTHOR
#include <cstdio>
#include <filesystem>
#include <string>

#include "program/generator/supplied_template.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: generate_skeleton OUT_DIR NAME DESCRIPTION AUTHOR\n");
    return 2;
  }
  std::error_code failed;
  std::filesystem::current_path(argv[1], failed);
  if (failed) {
    std::fprintf(stderr, "generate_skeleton: %s: %s\n", argv[1], failed.message().c_str());
    return 1;
  }
  const std::string problem = testsupport::GenerateFromSuppliedTemplate(argv[2], argv[3], argv[4]);
  if (!problem.empty()) {
    std::fprintf(stderr, "generate_skeleton: %s\n", problem.c_str());
    return 1;
  }
  return 0;
}
