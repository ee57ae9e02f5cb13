// The two files the tool reads from the current directory, and how every file of a run is
// opened: the supplied ones only as regular files, the project's never over a supplied one.
#ifndef GENERATOR_SUPPLIED_FILES_H
#define GENERATOR_SUPPLIED_FILES_H

#include "generator/file_handle.h"

inline constexpr const char* kTemplateFileName = "skelmint.dat";
inline constexpr const char* kIconTemplateName = "target.ico";

// Opens a supplied file for reading; null unless it is a regular file (a pipe, a device or a
// directory would never end, or hold the run in a read no key can break).
FileHandle OpenSuppliedFile(const char* path, const char* mode);

// Opens a project file for writing; null when it cannot be opened, when something other than a
// regular file stands at its path, or when the path leads to a supplied file (by a link or
// another spelling), which writing would destroy.
FileHandle OpenProjectFile(const char* path, const char* mode);

#endif
