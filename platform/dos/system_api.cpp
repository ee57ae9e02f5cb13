// The module and the system as a program asks after them: the executable's path and the
// platform's directories in the platform's syntax, the version and mode of the era (3.0 in
// enhanced mode on a 486 with a coprocessor, over DOS 5.0), and the memory free.
#include <windows.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dos/system_dirs.h"
#include "kernel/charset.h"
#include "kernel/module.h"

namespace platform::dos_dirs {
namespace {

// Copies a path for the calls that give the size they need when the buffer is too small.
UINT CopyOrNeed(LPSTR buffer, UINT size, const std::string& path) {
  if (!buffer || path.size() + 1 > size) return static_cast<UINT>(path.size() + 1);
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<UINT>(path.size());
}

std::string ExecutablePath() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The name a module goes by: its own, or the executable's without directory and extension.
bool NamesModule(const char* name) {
  std::string wanted = name;
  if (const size_t slash = wanted.find_last_of("\\/:"); slash != std::string::npos)
    wanted.erase(0, slash + 1);
  if (const size_t dot = wanted.rfind('.'); dot != std::string::npos) wanted.erase(dot);
  std::string own = kernel::ModuleName();
  if (own.empty()) {
    own = ExecutablePath();
    own.erase(0, own.rfind('/') + 1);
  }
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(kernel::charset::ToUpper(static_cast<uint8_t>(c)));
    return s;
  };
  return !wanted.empty() && upper(wanted) == upper(own);
}

}  // namespace
}  // namespace platform::dos_dirs

using namespace platform::dos_dirs;

extern "C" {

int WINAPI GetModuleFileName(HINSTANCE module, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  if (module && !platform::kernel::IsInstance(module)) return 0;
  const std::string path = PlatformPath(ExecutablePath());
  const int length = std::min(static_cast<int>(path.size()), size - 1);
  std::memcpy(buffer, path.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

HMODULE WINAPI GetModuleHandle(LPCSTR name) {
  if (name && !NamesModule(name)) return nullptr;
  return platform::kernel::ModuleInstance();
}

UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size) {
  return CopyOrNeed(buffer, size, PlatformPath(HostWindowsDirectory()));
}

UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size) {
  return CopyOrNeed(buffer, size, PlatformPath(HostSystemDirectory()));
}

DWORD WINAPI GetVersion(void) {
  return static_cast<DWORD>(MAKELONG(0x0003, 0x0500));
}

DWORD WINAPI GetWinFlags(void) {
  return WF_PMODE | WF_CPU486 | WF_ENHANCED | WF_80x87;
}

DWORD WINAPI GetFreeSpace(UINT flags) {
  (void)flags;  // nothing here is discardable
  const long pages = ::sysconf(_SC_AVPHYS_PAGES), pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // The era's machines counted memory in megabytes: the answer stops short of 2 GiB.
  return static_cast<DWORD>(std::min<long long>(static_cast<long long>(pages) * pageSize,
                                                0x7FFFFFFFLL));
}

}  // extern "C"
