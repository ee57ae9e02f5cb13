#include "preprocess.h"

#include "run_command.h"

namespace rc {

bool Preprocess(const PreprocessOptions& options, const std::string& scriptPath,
                std::string& output, std::string& error) {
  std::vector<std::string> args = {options.command, "-xc", "-DRC_INVOKED"};
  for (const std::string& dir : options.includeDirs) args.push_back("-I" + dir);
  args.push_back(scriptPath);
  std::string complaints;
  if (RunCommand(args, output, complaints, error)) return true;
  // The preprocessor's own first line names the file and line at fault.
  std::string first = complaints.substr(0, complaints.find('\n'));
  if (!first.empty()) error = first;
  return false;
}

}  // namespace rc
