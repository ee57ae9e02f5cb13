#include "dos/host_path.h"

#include <cerrno>
#include <cstring>

#include "kernel/charset.h"

namespace platform::dos_path {
namespace {
bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

bool ToHostPath(const char* path, std::string& hostPath) {
  std::string_view rest(path);
  if (rest.size() >= 2 && rest[1] == ':' && IsDriveLetter(rest[0])) {
    if (rest[0] != 'C' && rest[0] != 'c') {
      errno = ENOENT;
      return false;
    }
    rest.remove_prefix(2);
    // "C:name" is relative to the current directory of C:, which is the host's own.
    if (rest.empty()) rest = ".";
  }
  std::string text8(rest);
  for (char& c : text8) {
    if (c == '\\') c = '/';
  }
  // A name's closing dots say only that it has no extension: "readme." is readme.
  const size_t last = text8.find_last_of('/') + 1;
  if (text8.find_first_not_of('.', last) != std::string::npos) {
    while (text8.size() > last && text8.back() == '.') text8.pop_back();
  }
  hostPath = platform::kernel::charset::ToUtf8(text8);
  return true;
}

bool HasWildcard(const char* path) {
  return std::strpbrk(path, "?*") != nullptr;
}

}  // namespace platform::dos_path
