// How every project file's path is composed: the directory as typed, "/", the program name and
// an extension, never normalised.
#ifndef SETTINGS_PROJECT_PATHS_H
#define SETTINGS_PROJECT_PATHS_H

#include "settings/project_settings.h"

// Writes directory + "/" + programName + extension into field. A path that would not fit is
// left empty rather than cut, so that no file is ever written under a shortened name: opening
// the empty path fails and is reported like any file that cannot be opened. False then.
bool ComposeProjectPath(char (&field)[FIELD_SIZE], const char* directory, const char* programName,
                        const char* extension);

// True when every path composed from directory and programName fits a text field.
bool OutputPathsFit(const char* directory, const char* programName);

#endif
