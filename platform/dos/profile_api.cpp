// The profile calls over ProfileText: each reads the file afresh, so what one program writes the
// next reads; a change writes the file back whole, its untouched lines as they were. A file
// named without a directory lives in the Windows directory, WIN.INI among them.
#include <windows.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dos/host_path.h"
#include "dos/profile_text.h"
#include "dos/system_dirs.h"
#include "kernel/charset.h"

namespace platform::dos_profile {
namespace {

constexpr const char* kWinIni = "WIN.INI";

bool InWindowsDirectory(const char* file) {
  return std::strpbrk(file, "\\/:") == nullptr;
}

bool HostFile(const char* file, std::string& host) {
  if (!file || !*file) return false;
  if (InWindowsDirectory(file)) {
    // The directory's own spelling of the name, when a file there has it in another case.
    const std::string dir = dos_dirs::HostWindowsDirectory();
    const std::string name = kernel::charset::ToUtf8(file);
    host = dir + "/" + name;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
      const std::string found = entry.path().filename().string();
      if (SameName(kernel::charset::FromUtf8(found), file)) {
        host = dir + "/" + found;
        break;
      }
    }
    return true;
  }
  return dos_path::ToHostPath(file, host);
}

// The file's bytes; nullopt when it cannot be read (not there, say).
std::optional<std::string> ReadHost(const std::string& host) {
  std::ifstream in(host, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Copies text, cut to the buffer with its zero; the length copied.
int CopyCut(LPSTR buffer, int size, const std::string& text) {
  const int length = std::min(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

// Names one after another, each ended by a zero, and one more zero after the last. Cut short,
// the list ends with two zeros and the result is size - 2.
int CopyList(LPSTR buffer, int size, const std::vector<std::string>& names) {
  if (size < 2) {
    if (size == 1) buffer[0] = '\0';
    return 0;
  }
  std::string list;
  for (const std::string& name : names) list += name + '\0';
  if (static_cast<int>(list.size()) + 1 <= size) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<int>(list.size());
  }
  std::memcpy(buffer, list.data(), static_cast<size_t>(size - 2));
  buffer[size - 2] = buffer[size - 1] = '\0';
  return size - 2;
}

std::string DefaultOf(LPCSTR value) {
  std::string text = value ? value : "";
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace
}  // namespace platform::dos_profile

using namespace platform::dos_profile;

extern "C" {

int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR file) {
  if (!buffer || size <= 0) return 0;
  std::string host;
  std::optional<std::string> bytes;
  if (HostFile(file, host)) bytes = ReadHost(host);
  const ProfileText text(bytes.value_or(""));
  if (!section) return CopyList(buffer, size, text.Sections());
  if (!key) return CopyList(buffer, size, text.Keys(section));
  return CopyCut(buffer, size, text.Value(section, key).value_or(DefaultOf(defaultValue)));
}

UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file) {
  std::string host;
  if (!section || !key || !HostFile(file, host)) return static_cast<UINT>(defaultValue);
  const std::optional<std::string> value = ProfileText(ReadHost(host).value_or("")).Value(section, key);
  if (!value || value->empty()) return static_cast<UINT>(defaultValue);
  // Digits after an optional sign, up to the first that is none; no digit at all reads 0.
  size_t i = 0;
  const bool negative = (*value)[0] == '-';
  if (negative || (*value)[0] == '+') ++i;
  long number = 0;
  for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i)
    number = (number * 10 + ((*value)[i] - '0')) & 0xFFFFFFFF;
  return static_cast<UINT>(negative ? -number : number);
}

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  std::string host;
  if (!section || !HostFile(file, host)) return FALSE;
  const std::optional<std::string> before = ReadHost(host);
  ProfileText text(before.value_or(""));
  if (!key)
    text.DeleteSection(section);
  else
    text.Set(section, key, value ? std::optional<std::string_view>(value) : std::nullopt);
  const std::string after = text.Bytes();
  if (after == before.value_or("") && (before || after.empty())) return TRUE;
  if (InWindowsDirectory(file) && !platform::dos_dirs::MakeWindowsDirectory()) return FALSE;
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out << after;
  out.close();
  return out ? TRUE : FALSE;
}

int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                            int size) {
  return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  return WritePrivateProfileString(section, key, value, kWinIni);
}

}  // extern "C"
