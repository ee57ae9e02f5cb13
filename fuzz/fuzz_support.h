// What the fuzz targets share: how a property that does not hold is reported, the tools' one-line
// error format, and the scratch directory of a target that runs the program's file code.
#ifndef FUZZ_FUZZ_SUPPORT_H
#define FUZZ_FUZZ_SUPPORT_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

// Said on standard error, then the abort that libFuzzer reports as a finding with its input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// "file:line: what" on one line (the file's name may hold anything but a newline).
inline bool IsOneErrorLine(const std::string& error) {
  if (error.find('\n') != std::string::npos) return false;
  for (std::size_t colon = error.find(':'); colon != std::string::npos;
       colon = error.find(':', colon + 1)) {
    std::size_t end = colon + 1;
    while (end < error.size() && error[end] >= '0' && error[end] <= '9') ++end;
    if (end > colon + 1 && error.compare(end, 2, ": ") == 0 && end + 2 < error.size()) return true;
  }
  return false;
}

// A directory of the process's own under the system's temporary one, removed when it ends.
inline std::filesystem::path MakeScratchDirectory(const char* prefix) {
  static std::filesystem::path made;
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
  made = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  return made;
}

// The program reads its data files from the current directory: a run works in the scratch
// directory and gives the fuzzer its own back (it reads and writes its corpus relative to it).
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& directory) {
    std::filesystem::current_path(directory);
  }
  ~InDirectory() { std::filesystem::current_path(previous_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
};

}  // namespace fuzzsupport

#endif  // FUZZ_FUZZ_SUPPORT_H
