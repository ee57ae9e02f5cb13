// The menu commands of the main window, and the check mark that follows the last one chosen.
#ifndef SHELL_COMMAND_DISPATCH_H
#define SHELL_COMMAND_DISPATCH_H

#include <windows.h>

// The command whose menu item carries the check mark; 0, which no item has, before the first.
extern WORD markedCommand;

// Marks the chosen command first, whatever its id, then runs it. "&Exit" does not return.
void DoCommand(HWND window, WORD id);
// Takes the mark off the item of marked and puts it on the item of chosen.
void MarkMenuCommand(WORD marked, WORD chosen);

#endif
