// The description dialog: the one-line program description.
#ifndef SHELL_DESCRIBE_BOX_H
#define SHELL_DESCRIBE_BOX_H

#include <windows.h>

// 1 on OK (description holds the entry), 0 on Cancel, -1 when it cannot be created.
INT_PTR RunDescribeBox(HWND owner);

extern "C" INT_PTR CALLBACK DESCRIBEBOXFUNC(HWND dialog, UINT message, WPARAM wParam,
                                            LPARAM lParam);

#endif
