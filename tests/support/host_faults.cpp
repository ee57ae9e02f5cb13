/*
 * Makes write, read, open and close fail on demand, so that tests can reach error paths on a
 * healthy disk. Calls that the linker's --wrap option binds to the __wrap_ functions consult the
 * variables below, then either fail with an errno or go on to the matching __real_ function.
 * Constructors of the testsupport classes arm those variables and zero the counts; destructors
 * disarm them. The state belongs to the process, not to an object, so a second live object of one
 * class overwrites the first one's settings.
 */
#include "support/host_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" ssize_t __real_write(int fd, const void* buffer, size_t count);
extern "C" int __real_open(const char* path, int flags, ...);
extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" int __real_close(int fd);

namespace {

bool diskFull = false;
size_t bytesFree = 0;
int spaceRefusals = 0;

std::string readOnlyPrefix;  // the directory and a separator; empty: none
int openRefusals = 0;

bool readsFail = false;
size_t bytesReadable = 0;  // from a byte on: what may still be read
int failingCall = 0;       // at one call: its number, 0 when failing from a byte on
int readCalls = 0;
int readRefusals = 0;

bool closesFail = false;
int closeRefusals = 0;

// A reader or writer that tries again for ever after a failure would hang its test: past this
// many failed calls in a row the test fails at once instead.
constexpr int kFailuresInARow = 1000;
int failuresInARow = 0;

// Counts a call's failure or success; a run of failures too long for any caller that gives up.
ssize_t Watched(ssize_t result, const char* call) {
  // Zero counts as success, so reaching end of file also ends a run; reads and writes share the
  // one counter.
  if (result >= 0) {
    failuresInARow = 0;
  } else if (++failuresInARow == kFailuresInARow) {
    // Saved first, since building the message may itself change errno.
    const int error = errno;
    ADD_FAILURE() << call << " failed " << kFailuresInARow << " times in a row ("
                  << std::strerror(error) << "): something tries again for ever";
    // abort need not flush stdio, which could lose the failure's text.
    std::fflush(stdout);
    std::abort();
  }
  return result;
}

// False also when fstat fails, so a bad descriptor gets the real call's own error.
bool IsRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

ssize_t Write(int fd, const void* buffer, size_t count) {
  if (!diskFull || count == 0 || !IsRegularFile(fd)) return __real_write(fd, buffer, count);
  if (bytesFree == 0) {
    ++spaceRefusals;
    errno = ENOSPC;
    return -1;
  }
  // With 10 bytes free, a write of 16 stores 10 and returns 10; the next one gets ENOSPC.
  const ssize_t written = __real_write(fd, buffer, count < bytesFree ? count : bytesFree);
  if (written > 0) bytesFree -= static_cast<size_t>(written);
  return written;
}

ssize_t Read(int fd, void* buffer, size_t count) {
  if (!readsFail || count == 0 || !IsRegularFile(fd)) return __real_read(fd, buffer, count);
  ++readCalls;
  // With failingCall 3, reads 1, 2 and 4 go through and only the third fails. In byte mode a spent
  // allowance fails every further read, even one at end of file.
  const bool fails = failingCall != 0 ? readCalls == failingCall : bytesReadable == 0;
  if (fails) {
    ++readRefusals;
    errno = EIO;
    return -1;
  }
  if (failingCall != 0) return __real_read(fd, buffer, count);
  const ssize_t got = __real_read(fd, buffer, count < bytesReadable ? count : bytesReadable);
  if (got > 0) bytesReadable -= static_cast<size_t>(got);
  return got;
}

}  // namespace

extern "C" ssize_t __wrap_write(int fd, const void* buffer, size_t count) {
  return Watched(Write(fd, buffer, count), "write");
}

extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
  return Watched(Read(fd, buffer, count), "read");
}

extern "C" int __wrap_close(int fd) {
  if (!closesFail || !IsRegularFile(fd)) return __real_close(fd);
  // The descriptor is really released before the failure is reported, so the caller must not close
  // it again.
  __real_close(fd);
  ++closeRefusals;
  errno = EIO;
  return -1;
}

extern "C" int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode argument is read only with O_CREAT, as callers may omit it otherwise.
  if (flags & O_CREAT) {
    va_list rest;
    va_start(rest, flags);
    mode = static_cast<mode_t>(va_arg(rest, int));
    va_end(rest);
  }
  const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
  // The match is on the path's text: "/a/b/" covers "/a/b/c" but neither "/a/bc" nor a relative
  // spelling.
  if (writing && !readOnlyPrefix.empty() &&
      std::strncmp(path, readOnlyPrefix.c_str(), readOnlyPrefix.size()) == 0) {
    ++openRefusals;
    errno = EACCES;
    return -1;
  }
  return __real_open(path, flags, mode);
}

namespace testsupport {

FullDisk::FullDisk(size_t free) {
  diskFull = true;
  bytesFree = free;
  spaceRefusals = 0;
}

FullDisk::~FullDisk() {
  diskFull = false;
}

int FullDisk::Refusals() {
  return spaceRefusals;
}

ReadOnlyDirectory::ReadOnlyDirectory(std::string hostPath) {
  readOnlyPrefix = hostPath + "/";
  openRefusals = 0;
}

ReadOnlyDirectory::~ReadOnlyDirectory() {
  readOnlyPrefix.clear();
}

int ReadOnlyDirectory::Refusals() {
  return openRefusals;
}

// A nonzero call takes precedence, and byte then has no effect.
FailingReads::FailingReads(size_t byte, int call) {
  readsFail = true;
  bytesReadable = byte;
  failingCall = call;
  readCalls = 0;
  readRefusals = 0;
}

FailingReads::~FailingReads() {
  readsFail = false;
}

int FailingReads::Refusals() {
  return readRefusals;
}

FailingCloses::FailingCloses() {
  closesFail = true;
  closeRefusals = 0;
}

FailingCloses::~FailingCloses() {
  closesFail = false;
}

int FailingCloses::Refusals() {
  return closeRefusals;
}

}  // namespace testsupport
