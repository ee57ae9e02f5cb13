// Directory searches as the era's runtime makes them: a path whose last part may hold the
// wildcards * and ?, matched in 8.3 fashion without regard to case (a name and an extension,
// "*" within each, "?" one character or none), and the attributes that let directories and
// hidden entries in. A host name too long for 8.3 (more than 8 and 3 characters) is not found.
#ifndef PLATFORM_DOS_FIND_FILES_H
#define PLATFORM_DOS_FIND_FILES_H

#include <cstdint>
#include <string>
#include <vector>

namespace platform::dos_find {

struct Found {
  std::string name;  // as the host spells it, in the 8-bit set
  uint8_t attributes = 0;
  long size = 0;
  long modified = 0;  // the host's time
};

// The entries that match, in the host directory's order with "." and ".." first; error is 0,
// 3 when the directory is not there, 18 when nothing matches.
std::vector<Found> FindFiles(const char* path, unsigned attributes, unsigned& error);
// 8.3 matching of a name against a pattern, without regard to case.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace platform::dos_find

#endif
