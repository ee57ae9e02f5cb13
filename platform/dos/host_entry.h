// The host's answer for one path, kept apart from <dos.h>: the host's <sys/stat.h> defines
// macros under the names the platform's header declares.
#ifndef PLATFORM_DOS_HOST_ENTRY_H
#define PLATFORM_DOS_HOST_ENTRY_H

#include <string>

namespace platform::dos_path {

struct HostEntry {
  // What a platform program may tell apart: a device and a pipe are no files to read or write.
  enum class Kind { kFile, kDirectory, kDevice, kPipe };
  Kind kind = Kind::kFile;
  bool isDirectory = false;
  bool writable = false;
  long size = 0;
  long modified = 0;
  // Which file it is: the same pair for every path or link that leads to it.
  unsigned long device = 0;
  unsigned long long inode = 0;
};

// False with errno set when the host finds nothing at hostPath.
bool LookUpHostEntry(const std::string& hostPath, HostEntry& entry);
// The same for the file open behind a descriptor.
bool LookUpOpenHostEntry(int fd, HostEntry& entry);
// 0, or -1 with errno set.
int MakeHostDirectory(const std::string& hostPath);

}  // namespace platform::dos_path

#endif
