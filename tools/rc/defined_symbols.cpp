#include "defined_symbols.h"

#include <sstream>

#include "run_command.h"

namespace rc {

bool DefinedProcedures(const std::string& nm, const std::string& binary, std::set<std::string>& out,
                       std::string& error) {
  out.clear();
  std::string listing, complaints;
  if (!RunCommand({nm, "--defined-only", "--portability", binary}, listing, complaints, error)) {
    std::string first = complaints.substr(0, complaints.find('\n'));
    if (!first.empty()) error += ": " + first;
    return false;
  }
  // Each line: name, type letter, value, size. An archive adds lines naming its members.
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, type;
    if (!(words >> name >> type) || type.size() != 1) continue;
    // T: global text; W: weak, defined (inline functions and the like).
    if (type == "T" || type == "W") out.insert(name);
  }
  return true;
}

}  // namespace rc
