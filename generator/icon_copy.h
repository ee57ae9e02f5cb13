#ifndef GENERATOR_ICON_COPY_H
#define GENERATOR_ICON_COPY_H

#include <windows.h>

// Copies target.ico byte for byte to the project's icon file.
void CopyProjectIcon(HWND owner);

#endif
