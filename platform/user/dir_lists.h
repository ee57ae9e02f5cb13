// Directory lists in list boxes and combo boxes: files by name, directories as [name], drives
// as [-c-], as LB_DIR and CB_DIR add them.
#ifndef PLATFORM_USER_DIR_LISTS_H
#define PLATFORM_USER_DIR_LISTS_H

#include <windows.h>

namespace platform::user {

// Adds the entries a file specification and DDL_ flags give to a list box, each kind in its own
// place whatever the list's sorting: files, then directories, then drives. The index of the last
// one added, or LB_ERR when the directory is not there or nothing was added.
LRESULT AddDirectoryListing(HWND list, UINT flags, const char* spec);

}  // namespace platform::user

#endif
