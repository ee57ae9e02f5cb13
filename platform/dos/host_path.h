// dos/ is the C runtime of include/dos.h on the host: streams, paths, exit. It may include kernel/
// (the character set and the exit steps) and the host's headers.
//
// The platform's path syntax against the host's: an optional drive letter and colon, `\` and `/`
// both separating components, 8-bit names. C: is the host's root and the current drive; no other
// drive exists.
#ifndef PLATFORM_DOS_HOST_PATH_H
#define PLATFORM_DOS_HOST_PATH_H

#include <string>

namespace platform::dos_path {

// The host's UTF-8 name for a platform path; false (with errno set to ENOENT) when the path
// names a drive that does not exist. A bare "C:" is the current directory of drive C.
bool ToHostPath(const char* path, std::string& hostPath);

// True for the characters no platform name may hold, which a directory search takes as
// wildcards.
bool HasWildcard(const char* path);

}  // namespace platform::dos_path

#endif
