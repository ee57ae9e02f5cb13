// tools/rc/ runs on the build machine: the resource compiler, the check of the module definition's
// exports and the drawer of the program's icon. It links platform/res/ and nothing else of the
// platform; it may use the host's headers.
//
// The resource compiler proper: a resource script in, the resources of an image out.
#ifndef TOOLS_RC_SCRIPT_COMPILER_H
#define TOOLS_RC_SCRIPT_COMPILER_H

#include <string>
#include <vector>

#include "res/resource_format.h"
#include "preprocess.h"

namespace rc {

// Compiles preprocessed script text: the type-15 name table first, then each resource in script
// order under its number (named resources are numbered from 1 within their type, in order), a
// group icon followed by its images. Icon files are found relative to the script file that names
// them. False, with the one error "file:line: what", for a script it cannot compile.
bool CompileScript(const std::string& preprocessed, const std::string& scriptPath,
                   std::vector<platform::res::Resource>& out, std::string& error);

// Preprocesses the script file, then compiles it.
bool CompileScriptFile(const PreprocessOptions& options, const std::string& scriptPath,
                       std::vector<platform::res::Resource>& out, std::string& error);

}  // namespace rc

#endif
