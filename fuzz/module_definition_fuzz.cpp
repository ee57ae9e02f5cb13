// The module definition reader on any file: one it refuses gets one error line "file:line: what"
// ("file: what" for the file as a whole);
// one it accepts gives a module name and description that the generated source carries through
// its string literals unchanged, and an export check with one "file:line: what" line for each
// export not defined.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "generated_source.h"
#include "module_definition.h"
#include "fuzz_support.h"

namespace {

std::string path;

using fuzzsupport::Fail;
using fuzzsupport::IsOneErrorLine;

// The value of the C++ string literal that follows "NAME[] = " in the source.
std::string LiteralAfter(const std::string& source, const std::string& name) {
  const std::string start = name + "[] = \"";
  std::size_t at = source.find(start);
  if (at == std::string::npos) Fail("no " + name + " in the generated source");
  std::string value;
  for (at += start.size(); at < source.size() && source[at] != '"'; ++at) {
    if (source[at] != '\\') {
      value += source[at];
      continue;
    }
    // The writer uses three-digit octal escapes only.
    if (at + 3 >= source.size()) Fail("a cut escape in " + name);
    value += static_cast<char>((source[at + 1] - '0') * 64 + (source[at + 2] - '0') * 8 +
                               (source[at + 3] - '0'));
    at += 3;
  }
  if (at == source.size()) Fail("an unclosed literal for " + name);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "def-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
  static const std::filesystem::path scratch = pattern;
  path = (scratch / "fuzz.def").string();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  rc::ModuleDefinition definition;
  std::string error;
  if (!rc::ReadModuleDefinition(path, definition, error)) {
    // What concerns the whole file (a statement missing) has no line.
    const bool wholeFile =
        error.rfind(path + ": ", 0) == 0 && error.find('\n') == std::string::npos;
    if (!wholeFile && !IsOneErrorLine(error))
      Fail("not one error line \"file:line: what\": " + error);
    return 0;
  }
  const std::string source = rc::GeneratedSource({1, 2, 3}, definition.name, definition.description,
                                                 "fuzz.rc and fuzz.def");
  if (LiteralAfter(source, "platform_module_name") != definition.name ||
      LiteralAfter(source, "platform_module_description") != definition.description)
    Fail("the generated source does not carry the module record as it was read");

  const std::string missing = rc::MissingExports(path, definition, {});
  std::istringstream lines(missing);
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    if (!IsOneErrorLine(line)) Fail("not an error line: " + line);
  }
  if (count != definition.exports.size()) Fail("not one line for each export not defined");
  return 0;
}
