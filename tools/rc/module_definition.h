// The module definition file: the module record and the exports the program must define.
#ifndef TOOLS_RC_MODULE_DEFINITION_H
#define TOOLS_RC_MODULE_DEFINITION_H

#include <set>
#include <string>
#include <vector>

namespace rc {

struct ModuleExport {
  std::string name;
  int ordinal = 0;  // 0 when none is given
  int line = 0;
};

struct ModuleDefinition {
  std::string name;
  std::string description;
  std::string exeType;
  std::string stub;
  long heapSize = 0;
  long stackSize = 0;
  std::vector<std::string> imports;
  std::vector<ModuleExport> exports;
};

// False, with the one error "file:line: what", for a file that cannot be read or understood.
bool ReadModuleDefinition(const std::string& path, ModuleDefinition& out, std::string& error);

// Every export that is not among the defined procedures, one line each "file:line: what";
// empty when all are defined.
std::string MissingExports(const std::string& path, const ModuleDefinition& definition,
                           const std::set<std::string>& definedProcedures);

}  // namespace rc

#endif
