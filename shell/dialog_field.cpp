/*
 * Terminates the caller's buffer both before and after the control is read.
 */
#include "shell/dialog_field.h"

void ReadDialogField(HWND dialog, char* field, int controlId, int size) {
  field[0] = '\0';
  const int length = GetDlgItemText(dialog, controlId, field, size);
  field[length] = '\0';
}
