/*
 * Answers 8.3 directory searches from the host's file system. FindFiles reads a whole host
 * directory in one pass, keeps the entries that fit 8.3, the pattern and the wanted attributes,
 * and returns them sorted. _dos_findfirst stores that list in a shared table, writes the list's
 * number into the caller's find_t and hands out the first entry. _dos_findnext reads the number
 * back to find the list and its position, so the reserved bytes must stay unchanged between calls.
 */
#include "dos/find_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>

#include "dos/host_path.h"
#include "kernel/charset.h"
#include <dos.h>

namespace platform::dos_find {
namespace {

uint8_t Upper(char c) {
  return kernel::charset::ToUpper(static_cast<uint8_t>(c));
}

// One part (name or extension) against its pattern: * takes the rest, ? one character or none.
bool MatchPart(const std::string& part, const std::string& pattern) {
  size_t i = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    // Whatever follows a * in the pattern is never looked at: A*B accepts AXYZ.
    if (pattern[p] == '*') return true;
    if (pattern[p] == '?') {
      if (i < part.size()) ++i;
      continue;
    }
    if (i >= part.size() || Upper(part[i]) != Upper(pattern[p])) return false;
    ++i;
  }
  return i == part.size();
}

void Split(const std::string& name, std::string& base, std::string& extension) {
  // A host's hidden name starts with its dot, which is no extension's.
  size_t dot = name == "." || name == ".." ? std::string::npos : name.rfind('.');
  if (dot == 0) dot = std::string::npos;
  base = name.substr(0, dot);
  extension = dot == std::string::npos ? "" : name.substr(dot + 1);
}

bool Fits83(const std::string& name) {
  if (name == "." || name == "..") return true;
  std::string base, extension;
  Split(name, base, extension);
  // An empty name stops at the first test, before begin() + 1 is formed. The count starts at the
  // second character, so .a.b passes with one dot and a.tar.gz fails with two.
  return !base.empty() && base.size() <= 8 && extension.size() <= 3 &&
         std::count(name.begin() + 1, name.end(), '.') <= 1 && name.find(' ') == std::string::npos;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
  if (name == "." || name == "..") return pattern == "*.*" || pattern == "*" || pattern == name;
  std::string base, extension, patternBase, patternExtension;
  Split(name, base, extension);
  // The pattern is split like a name, so *.* also accepts README, whose extension is empty, while
  // * alone accepts only names without an extension.
  Split(pattern, patternBase, patternExtension);
  return MatchPart(base, patternBase) && MatchPart(extension, patternExtension);
}

std::vector<Found> FindFiles(const char* path, unsigned attributes, unsigned& error) {
  std::vector<Found> found;
  // 18 stands unless the directory fails (3) or something is found (0).
  error = 18;
  if (!path) return found;
  const std::string whole = path;
  const size_t cut = whole.find_last_of("\\/:");
  std::string directory = cut == std::string::npos ? "" : whole.substr(0, cut + 1);
  const std::string pattern = cut == std::string::npos ? whole : whole.substr(cut + 1);
  if (directory.empty() || directory.back() == ':') directory += ".";
  std::string hostDirectory;
  DIR* dir = nullptr;
  // A path that ends in a separator leaves no pattern and gives 3, as does a drive other than C:.
  if (pattern.empty() || !dos_path::ToHostPath(directory.c_str(), hostDirectory) ||
      (dir = ::opendir(hostDirectory.c_str())) == nullptr) {
    error = 3;
    return found;
  }
  char root[PATH_MAX];
  // Resolved first, so that any path leading to the host's root counts; the root shows no "." or
  // ".." entries.
  const bool atRoot = ::realpath(hostDirectory.c_str(), root) && std::strcmp(root, "/") == 0;
  std::vector<Found> dots;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = kernel::charset::FromUtf8(entry->d_name);
    const bool dot = name == "." || name == "..";
    if ((dot && atRoot) || !Fits83(name) || !MatchesPattern(name, pattern)) continue;
    struct ::stat status;
    // Uses the host's own spelling, since the 8-bit name may not lead back to the file.
    const std::string host = hostDirectory + "/" + entry->d_name;
    // stat follows links, so a link whose target is gone is left out.
    if (::stat(host.c_str(), &status) != 0) continue;
    Found f{name, 0, static_cast<long>(status.st_size), static_cast<long>(status.st_mtim.tv_sec)};
    if (S_ISDIR(status.st_mode)) f.attributes |= _A_SUBDIR, f.size = 0;
    if (name[0] == '.' && !dot) f.attributes |= _A_HIDDEN;
    if (::access(host.c_str(), W_OK) != 0) f.attributes |= _A_RDONLY;
    // Plain files and read-only ones always; directories and hidden ones when asked for.
    if ((f.attributes & _A_SUBDIR) && !(attributes & _A_SUBDIR)) continue;
    if ((f.attributes & _A_HIDDEN) && !(attributes & _A_HIDDEN)) continue;
    (dot ? dots : found).push_back(f);
  }
  ::closedir(dir);
  // Sorts by byte value, which puts capitals before small letters.
  auto byName = [](const Found& a, const Found& b) { return a.name < b.name; };
  std::sort(dots.begin(), dots.end(), byName);
  std::sort(found.begin(), found.end(), byName);
  found.insert(found.begin(), dots.begin(), dots.end());
  if (!found.empty()) error = 0;
  return found;
}

}  // namespace platform::dos_find

namespace {

// Searches under way, by the number kept in a find_t's reserved bytes; the oldest goes when
// there are too many, as a program may stop reading a search at any point.
struct Search {
  std::vector<platform::dos_find::Found> entries;
  size_t next = 0;
};
std::map<unsigned, Search> searches;
// Numbers start at 1, so zeroed reserved bytes name no search.
unsigned lastSearch = 0;
constexpr size_t kMostSearches = 64;

unsigned Give(const platform::dos_find::Found& f, struct find_t* buffer) {
  buffer->attrib = static_cast<char>(f.attributes);
  const time_t when = f.modified;
  struct tm local {};
  ::localtime_r(&when, &local);
  // The date field counts years from 1980 and cannot hold an earlier one.
  const int year = std::max(local.tm_year + 1900, 1980);
  // Seconds are kept in steps of two: 13:45:30 becomes 13<<11 | 45<<5 | 15, which is 0x6DAF.
  buffer->wr_time =
      static_cast<unsigned short>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  buffer->wr_date =
      static_cast<unsigned short>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  buffer->size = f.size;
  std::memset(buffer->name, 0, sizeof buffer->name);
  std::memcpy(buffer->name, f.name.data(), std::min(f.name.size(), sizeof buffer->name - 1));
  return 0;
}

}  // namespace

extern "C" {

unsigned _dos_findfirst(const char* path, unsigned attributes, struct find_t* buffer) {
  if (!buffer) return 18;
  unsigned error = 0;
  std::vector<platform::dos_find::Found> entries =
      platform::dos_find::FindFiles(path, attributes, error);
  // Cleared before the error is returned, so a _dos_findnext after a failed search gets 18.
  std::memset(buffer->reserved, 0, sizeof buffer->reserved);
  if (error != 0) return error;
  // The map is ordered by number, so its first element is the oldest search.
  if (searches.size() >= kMostSearches) searches.erase(searches.begin());
  const unsigned id = ++lastSearch;
  // Position 1 is next because entry 0 is given out below; an error of 0 guarantees that it
  // exists.
  searches[id] = Search{std::move(entries), 1};
  std::memcpy(buffer->reserved, &id, sizeof id);
  return Give(searches[id].entries[0], buffer);
}

unsigned _dos_findnext(struct find_t* buffer) {
  if (!buffer) return 18;
  unsigned id = 0;
  std::memcpy(&id, buffer->reserved, sizeof id);
  auto it = searches.find(id);
  if (it == searches.end()) return 18;
  Search& s = it->second;
  if (s.next >= s.entries.size()) {
    searches.erase(it);
    return 18;
  }
  return Give(s.entries[s.next++], buffer);
}

}  // extern "C"
