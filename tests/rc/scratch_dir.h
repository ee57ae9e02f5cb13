// A directory of its own for one test's files, removed afterwards.
#ifndef TESTS_RC_SCRATCH_DIR_H
#define TESTS_RC_SCRATCH_DIR_H

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// The constructor makes the directory, Path and Write work on names under it, and the destructor
// deletes the whole tree; copying is off, so just one object does the removal.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rc_test_XXXXXX").string();
    // mkdtemp replaces the X's in place; on failure the empty path keeps the destructor from
    // removing anything.
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string Write(const std::string& name, const std::string& contents) const {
    std::string file = Path(name);
    std::ofstream(file, std::ios::binary) << contents;
    return file;
  }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

#endif
