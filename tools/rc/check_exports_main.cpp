// skelmint_check_exports: stops the build when the module definition exports a procedure that
// the built program does not define.
//   skelmint_check_exports NM FILE.def BINARY
#include <cstdio>
#include <string>

#include "defined_symbols.h"
#include "module_definition.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: skelmint_check_exports NM FILE.def BINARY\n");
    return 2;
  }
  std::string error;
  rc::ModuleDefinition definition;
  if (!rc::ReadModuleDefinition(argv[2], definition, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::set<std::string> defined;
  if (!rc::DefinedProcedures(argv[1], argv[3], defined, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::string missing = rc::MissingExports(argv[2], definition, defined);
  if (!missing.empty()) {
    std::fputs(missing.c_str(), stderr);
    return 1;
  }
  return 0;
}
