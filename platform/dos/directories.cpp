// The current directory and the calls that remove and rename, under the platform's path rules.
// As on the platform, unlink leaves directories alone and rename does not replace what exists
// (EEXIST, as the successor's runtime and Wine answer).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dos/host_path.h"
#include "dos/system_dirs.h"
#include <dos.h>

namespace dos {
namespace {

// The host path of a platform path that holds no wildcard; false with errno set.
bool Host(const char* path, std::string& host) {
  if (!path || !*path || platform::dos_path::HasWildcard(path)) {
    errno = ENOENT;
    return false;
  }
  return platform::dos_path::ToHostPath(path, host);
}

int Result(int status) {
  return status == 0 ? 0 : -1;
}

}  // namespace

char* getcwd(char* buffer, int size) {
  char here[PATH_MAX];
  if (!::getcwd(here, sizeof here)) return nullptr;
  const std::string path = platform::dos_dirs::PlatformPath(here);
  if (!buffer) {
    const size_t room = std::max(static_cast<size_t>(size > 0 ? size : 0), path.size() + 1);
    buffer = static_cast<char*>(std::malloc(room));
    if (!buffer) return nullptr;
  } else if (size <= 0 || path.size() + 1 > static_cast<size_t>(size)) {
    errno = ERANGE;
    return nullptr;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return buffer;
}

int chdir(const char* path) {
  std::string host;
  return Host(path, host) ? Result(::chdir(host.c_str())) : -1;
}

int rmdir(const char* path) {
  std::string host;
  return Host(path, host) ? Result(::rmdir(host.c_str())) : -1;
}

int unlink(const char* path) {
  std::string host;
  if (!Host(path, host)) return -1;
  struct ::stat status;
  if (::stat(host.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EACCES;
    return -1;
  }
  return Result(::unlink(host.c_str()));
}

int rename(const char* from, const char* to) {
  std::string hostFrom, hostTo;
  if (!Host(from, hostFrom) || !Host(to, hostTo)) return -1;
  struct ::stat status;
  if (::lstat(hostTo.c_str(), &status) == 0) {
    errno = EEXIST;
    return -1;
  }
  return Result(::rename(hostFrom.c_str(), hostTo.c_str()));
}

}  // namespace dos
