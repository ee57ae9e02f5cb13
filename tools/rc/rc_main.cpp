// skelmint_rc: compiles a resource script and a module definition into a C++ source that embeds
// them in the program.
//   skelmint_rc [--cpp PROGRAM] [-I DIR]... --def FILE.def -o OUT.cpp SCRIPT.rc
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "generated_source.h"
#include "module_definition.h"
#include "script_compiler.h"

namespace {

// Status 2 marks a wrong command line, while main returns 1 when the inputs or the output fail.
int Usage() {
  std::fprintf(stderr,
               "usage: skelmint_rc [--cpp PROGRAM] [-I DIR]... --def FILE.def -o OUT.cpp "
               "SCRIPT.rc\n");
  return 2;
}

// Writes beside the target and renames, so a failed run never leaves half a file.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    // The inner block closes the stream before the rename below. A failed open leaves the stream
    // in its fail state, so the one test after the flush catches that as well as a failed write.
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code failed;
  // The temporary name differs from the target only by its suffix, so both lie in one directory
  // and the rename replaces an existing target in one step.
  std::filesystem::rename(temporary, path, failed);
  return !failed;
}

}  // namespace

int main(int argc, char** argv) {
  rc::PreprocessOptions options;
  std::string defPath, outPath, scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the argument after the option and moves i onto it, so the loop does not read it again
    // as an option. False when the option is the last argument.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--cpp") {
      if (!value(options.command)) return Usage();
    } else if (arg == "--def") {
      if (!value(defPath)) return Usage();
    } else if (arg == "-o") {
      if (!value(outPath)) return Usage();
    } else if (arg == "-I") {
      std::string dir;
      if (!value(dir)) return Usage();
      options.includeDirs.push_back(dir);
    } else if (arg.rfind("-I", 0) == 0) {
      // The joined form, as in -Iinclude; the bare -I with a separate directory was caught by the
      // test before.
      options.includeDirs.push_back(arg.substr(2));
    } else if (!arg.empty() && arg[0] != '-' && scriptPath.empty()) {
      // One script is accepted: a second plain argument finds scriptPath filled and falls through
      // to the usage message.
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  if (defPath.empty() || outPath.empty() || scriptPath.empty()) return Usage();

  std::string error;
  // Both inputs are read in full before the output is touched, so an error in either leaves an
  // earlier output file as it was.
  std::vector<platform::res::Resource> resources;
  if (!rc::CompileScriptFile(options, scriptPath, resources, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  rc::ModuleDefinition definition;
  if (!rc::ReadModuleDefinition(defPath, definition, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // Directories are dropped: res/app.rc with res/app.def gives "app.rc and app.def".
  const std::string origin = std::filesystem::path(scriptPath).filename().string() + " and " +
                             std::filesystem::path(defPath).filename().string();
  if (!WriteFile(outPath, rc::GeneratedSource(platform::res::WriteImage(resources), definition.name,
                                              definition.description, origin))) {
    std::fprintf(stderr, "%s: cannot write\n", outPath.c_str());
    return 1;
  }
  return 0;
}
