// Where the platform keeps its own files: the Windows directory (WIN.INI, and where a profile
// file named without a directory lives) and the system directory under it. On this host the
// Windows directory is $XDG_CONFIG_HOME/win16 ($HOME/.config/win16 when that is unset), looked
// up at each call, and made when a file is first written there.
#ifndef PLATFORM_DOS_SYSTEM_DIRS_H
#define PLATFORM_DOS_SYSTEM_DIRS_H

#include <string>

namespace platform::dos_dirs {

// Host paths, without a closing separator.
std::string HostWindowsDirectory();
std::string HostSystemDirectory();
// A host path in the platform's syntax: C: and backslashes, in the 8-bit set.
std::string PlatformPath(const std::string& hostPath);
// Makes the Windows directory (and its parents) when it is not there; false when it cannot be.
bool MakeWindowsDirectory();

}  // namespace platform::dos_dirs

#endif
