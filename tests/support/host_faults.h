// Host faults for tests, with no mount and no root: the suite links with -Wl,--wrap=write and
// -Wl,--wrap=open, and host_faults.cpp stands between the platform's C runtime and the host.
#ifndef TESTS_SUPPORT_HOST_FAULTS_H
#define TESTS_SUPPORT_HOST_FAULTS_H

#include <cstddef>
#include <string>

namespace testsupport {

// A disk that fills up: while it lives, the bytes written to regular files share a budget.
// The write that meets its end takes what is left, and every later one fails with ENOSPC.
class FullDisk {
 public:
  explicit FullDisk(std::size_t bytesFree);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  // Writes refused for want of space since the disk was made.
  static int Refusals();
};

// A directory that takes no new or changed file, even for root: while it lives, opening a path
// inside it for writing fails with EACCES.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(std::string hostPath);
  ~ReadOnlyDirectory();
  ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
  ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
  static int Refusals();
};

}  // namespace testsupport

#endif
