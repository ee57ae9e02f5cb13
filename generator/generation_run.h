#ifndef GENERATOR_GENERATION_RUN_H
#define GENERATOR_GENERATION_RUN_H

#include <windows.h>

// Writes the five project files from skelmint.dat; reports its own failures to owner.
void GenerateProjectFiles(HWND owner);

#endif
