// settings/ is the base of the program: this record, the names and paths derived from it, the
// name check, the directory's preparation and the two shared handles (app_globals.h). It may
// include the platform's API headers (<windows.h>, <dos.h>) and the C++ standard library, and
// nothing else of the program.
//
// The one record of the current project: what the user entered, the names derived from it and
// the paths of the files to be generated. It lives for the whole run; nothing saves it.
#ifndef SETTINGS_PROJECT_SETTINGS_H
#define SETTINGS_PROJECT_SETTINGS_H

constexpr int FIELD_SIZE = 120;  // a text field: at most 119 characters and the NUL

struct ProjectSettings {
  char programName[FIELD_SIZE];
  char capitalizedName[FIELD_SIZE];
  char upperName[FIELD_SIZE];
  char directory[FIELD_SIZE];
  char description[FIELD_SIZE];
  char authorName[FIELD_SIZE];
  char sourcePath[FIELD_SIZE];
  char headerPath[FIELD_SIZE];
  char definitionPath[FIELD_SIZE];
  char resourcePath[FIELD_SIZE];
  char makePath[FIELD_SIZE];
};

extern ProjectSettings projectSettings;

void DeriveNameVariants();
void BuildOutputPaths();

const char* GetProgramName();
const char* GetDirectory();

#endif
