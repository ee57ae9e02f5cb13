// Runs a resource script through the system's C preprocessor.
#ifndef TOOLS_RC_PREPROCESS_H
#define TOOLS_RC_PREPROCESS_H

#include <string>
#include <vector>

namespace rc {

struct PreprocessOptions {
  std::string command = "cpp";  // the preprocessor program, found on PATH when not a path
  std::vector<std::string> includeDirs;
};

// The preprocessed text, with the preprocessor's line markers, RC_INVOKED defined. False, with
// the preprocessor's first complaint in error, when it fails.
bool Preprocess(const PreprocessOptions& options, const std::string& scriptPath,
                std::string& output, std::string& error);

}  // namespace rc

#endif
