// The author dialog: the author's name, kept for every later Make Program of the run.
#ifndef SHELL_AUTHOR_BOX_H
#define SHELL_AUTHOR_BOX_H

#include <windows.h>

// 1 on OK (authorName holds the entry, perhaps empty), 0 on Cancel, -1 when it cannot be created.
INT_PTR RunAuthorBox(HWND owner);

extern "C" INT_PTR CALLBACK AUTHORBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
