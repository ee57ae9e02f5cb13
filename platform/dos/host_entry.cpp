/*
 * Reduces the host's stat data to a HostEntry and creates directories. Lookups by path and by
 * descriptor share one conversion, so both describe a file alike; when the host call fails, the
 * entry is left untouched.
 */
#include "dos/host_entry.h"

#include <sys/stat.h>

namespace platform::dos_path {

namespace {

void Describe(const struct ::stat& host, HostEntry& entry) {
  entry.isDirectory = S_ISDIR(host.st_mode);
  if (entry.isDirectory) {
    entry.kind = HostEntry::Kind::kDirectory;
  } else if (S_ISFIFO(host.st_mode) || S_ISSOCK(host.st_mode)) {
    entry.kind = HostEntry::Kind::kPipe;
  } else if (!S_ISREG(host.st_mode)) {
    entry.kind = HostEntry::Kind::kDevice;
  } else {
    entry.kind = HostEntry::Kind::kFile;
  }
  // Looks only at the owner's write bit, whoever runs the process: 0644 is writable, 0444 is not.
  entry.writable = (host.st_mode & S_IWUSR) != 0;
  entry.size = entry.kind != HostEntry::Kind::kFile ? 0 : static_cast<long>(host.st_size);
  entry.modified = static_cast<long>(host.st_mtime);
  entry.device = static_cast<unsigned long>(host.st_dev);
  entry.inode = static_cast<unsigned long long>(host.st_ino);
}

}  // namespace

bool LookUpHostEntry(const std::string& hostPath, HostEntry& entry) {
  struct ::stat host {};
  // Links are followed, so device and inode are those of the target.
  if (::stat(hostPath.c_str(), &host) != 0) return false;
  Describe(host, entry);
  return true;
}

bool LookUpOpenHostEntry(int fd, HostEntry& entry) {
  struct ::stat host {};
  if (::fstat(fd, &host) != 0) return false;
  Describe(host, entry);
  return true;
}

int MakeHostDirectory(const std::string& hostPath) {
  // The process's umask trims the mode: 022 leaves 0755.
  return ::mkdir(hostPath.c_str(), 0777) == 0 ? 0 : -1;
}

}  // namespace platform::dos_path
