#ifndef SHELL_DIALOG_FIELD_H
#define SHELL_DIALOG_FIELD_H

#include <windows.h>

// Copies the text of a dialog control into a text field of size bytes: at most size - 1
// characters, always terminated; empty when the text cannot be read.
void ReadDialogField(HWND dialog, char* field, int controlId, int size);

#endif
