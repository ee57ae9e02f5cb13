// The procedures a built executable or library defines, as the symbol lister reports them.
#ifndef TOOLS_RC_DEFINED_SYMBOLS_H
#define TOOLS_RC_DEFINED_SYMBOLS_H

#include <set>
#include <string>

namespace rc {

// Runs nm over the binary and collects its defined text symbols. False, with error set, when nm
// cannot be run or fails.
bool DefinedProcedures(const std::string& nm, const std::string& binary, std::set<std::string>& out,
                       std::string& error);

}  // namespace rc

#endif
