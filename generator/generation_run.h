// generator/ writes the project: the template's reader and line expansion, the generation run,
// the progress box and the icon copy. It may include settings/, resources/resource_ids.h and the
// platform's API headers; never shell/.
#ifndef GENERATOR_GENERATION_RUN_H
#define GENERATOR_GENERATION_RUN_H

#include <windows.h>

// Writes the five project files from skelmint.dat; reports its own failures to owner.
void GenerateProjectFiles(HWND owner);

#endif
