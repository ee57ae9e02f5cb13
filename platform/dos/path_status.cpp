// Path status and directory creation under the platform's path rules.
#include <dos.h>

#include <cerrno>
#include <string>

#include "dos/host_entry.h"
#include "dos/host_path.h"

namespace dos {
namespace {

bool IsBareDrive(const char* path) {
  char d = path[0];
  bool letter = (d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z');
  return letter && path[1] == ':' && path[2] == '\0';
}

void Fill(const platform::dos_path::HostEntry& entry, stat_t& status) {
  using Kind = platform::dos_path::HostEntry::Kind;
  unsigned short mode = entry.kind == Kind::kDirectory ? S_IFDIR
                        : entry.kind == Kind::kPipe    ? S_IFIFO
                        : entry.kind == Kind::kDevice  ? S_IFCHR
                                                       : S_IFREG;
  mode |= S_IREAD;
  if (entry.writable) mode |= S_IWRITE;
  status.st_mode = mode;
  status.st_size = entry.size;
  status.st_mtime = entry.modified;
  status.st_drive = 2;
  status.st_dev = entry.device;
  status.st_ino = entry.inode;
}

}  // namespace

int stat(const char* path, stat_t* status) {
  // A directory search takes ? and * as wildcards and never reports a bare drive as an entry.
  if (platform::dos_path::HasWildcard(path) || IsBareDrive(path)) {
    errno = ENOENT;
    return -1;
  }
  std::string hostPath;
  if (!platform::dos_path::ToHostPath(path, hostPath)) return -1;
  // Roots, hidden entries and a closing separator on a directory all come out right from the
  // host's own lookup, since C: is the host's root.
  platform::dos_path::HostEntry entry;
  if (!platform::dos_path::LookUpHostEntry(hostPath, entry)) {
    if (errno == ENOTDIR) errno = ENOENT;
    return -1;
  }
  Fill(entry, *status);
  return 0;
}

int fstat(int handle, stat_t* status) {
  platform::dos_path::HostEntry entry;
  if (!platform::dos_path::LookUpOpenHostEntry(handle, entry)) return -1;
  Fill(entry, *status);
  return 0;
}

int mkdir(const char* path) {
  if (platform::dos_path::HasWildcard(path)) {
    errno = ENOENT;
    return -1;
  }
  std::string hostPath;
  if (!platform::dos_path::ToHostPath(path, hostPath)) return -1;
  return platform::dos_path::MakeHostDirectory(hostPath);
}

}  // namespace dos
