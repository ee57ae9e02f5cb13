// The two one-field dialogs, description and author: any text is accepted, the empty one too.
#ifndef SHELL_TEXT_ENTRY_BOX_H
#define SHELL_TEXT_ENTRY_BOX_H

#include <windows.h>

// The procedure of a one-field dialog whose edit control controlId fills field.
BOOL HandleTextEntryMessage(HWND dialog, UINT message, WPARAM wParam, int controlId, char* field);

// Runs the dialog; on OK the owner is repainted with its background erased.
int RunTextEntryBox(LPCSTR templateName, HWND owner, DLGPROC procedure);

#endif
