/*
 * Calls to open, update and close one shared progress box, plus its dialog procedure.
 */
#ifndef GENERATOR_PROGRESS_BOX_H
#define GENERATOR_PROGRESS_BOX_H

#include <windows.h>

void OpenProgressBox(HWND owner);
void ShowProgress(const char* text);
void CloseProgressBox();

extern "C" INT_PTR CALLBACK FILEBOXFUNC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
