// The two one-field dialogs, description and author: any text is accepted, the empty one too.
#ifndef SHELL_TEXT_ENTRY_BOX_H
#define SHELL_TEXT_ENTRY_BOX_H

#include <windows.h>

// The procedure of a one-field dialog whose edit control controlId fills field.
INT_PTR HandleTextEntryMessage(HWND dialog, UINT message, WPARAM wParam, int controlId,
                               char* field);

// Runs the dialog; on OK the owner is repainted with its background erased.
INT_PTR RunTextEntryBox(LPCSTR templateName, HWND owner, DLGPROC procedure);

#endif
