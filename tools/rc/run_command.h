// Runs a program and collects what it writes.
#ifndef TOOLS_RC_RUN_COMMAND_H
#define TOOLS_RC_RUN_COMMAND_H

#include <string>
#include <vector>

namespace rc {

// Runs args[0] (searched on PATH when it is not a path) with the arguments. False, with error
// set, when it cannot be started or does not exit normally with status 0; its standard output
// and error are kept either way.
bool RunCommand(const std::vector<std::string>& args, std::string& output, std::string& errors,
                std::string& error);

}  // namespace rc

#endif
