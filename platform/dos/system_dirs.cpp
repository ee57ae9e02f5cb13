/*
 * Derives the Windows and system directories from the environment, afresh on each call, and gives
 * host paths the platform's syntax.
 */
#include "dos/system_dirs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "kernel/charset.h"

namespace platform::dos_dirs {

std::string HostWindowsDirectory() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A relative value is passed over, as if unset.
  if (config && config[0] == '/') return std::string(config) + "/win16";
  const char* home = std::getenv("HOME");
  return std::string(home && home[0] == '/' ? home : "") + "/.config/win16";
}

std::string HostSystemDirectory() {
  return HostWindowsDirectory() + "/system";
}

std::string PlatformPath(const std::string& hostPath) {
  std::string path = "C:" + kernel::charset::FromUtf8(hostPath);
  for (char& c : path)
    if (c == '/') c = '\\';
  // An empty path would leave a bare "C:", which names no root.
  if (path == "C:") path += '\\';
  return path;
}

bool MakeWindowsDirectory() {
  const std::string dir = HostWindowsDirectory();
  // mkdir makes one level at a time: "/a/b" takes "/a", then "/a/b", where npos ends the loop.
  for (size_t slash = 1; slash != std::string::npos;) {
    slash = dir.find('/', slash + 1);
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace platform::dos_dirs
