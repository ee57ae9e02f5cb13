// Host faults for tests, with no mount and no root: the suite links with -Wl,--wrap=write,
// -Wl,--wrap=open, -Wl,--wrap=read and -Wl,--wrap=close, and host_faults.cpp stands between the
// platform's C runtime and the host. Whatever the faults, a read or write that fails a thousand
// times in a row fails the test at once: something would try again for ever.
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

// A disk that fails to read, for the readers' error paths: while it lives, reads of regular files
// fail with EIO, either from a byte on (counted over everything read since it was made; the read
// that reaches the byte returns what stands before it, and every later read fails) or at one read
// call only (1 is the first read after it was made; the calls after it go through).
class FailingReads {
 public:
  static FailingReads FromByte(std::size_t byte) { return FailingReads(byte, 0); }
  static FailingReads AtCall(int call) { return FailingReads(0, call); }
  ~FailingReads();
  FailingReads(const FailingReads&) = delete;
  FailingReads& operator=(const FailingReads&) = delete;
  // Reads failed since it was made.
  static int Refusals();

 private:
  FailingReads(std::size_t byte, int call);
};

// A disk that reports its failures late, as a network file system may: while it lives, closing
// a regular file closes it but fails with EIO.
class FailingCloses {
 public:
  FailingCloses();
  ~FailingCloses();
  FailingCloses(const FailingCloses&) = delete;
  FailingCloses& operator=(const FailingCloses&) = delete;
  // Closes failed since it was made.
  static int Refusals();
};

}  // namespace testsupport

#endif
