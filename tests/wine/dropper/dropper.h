/* dropper.h -- control ids and functions of Dropper */

#ifndef DROPPER_H
#define DROPPER_H

/* Gives the control ids to C and resource compilers alike, but the prototypes to C alone. */
#define IDC_CHOICE  100
#define IDC_OTHER   101

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
/* Dialog procedures return BOOL in 16-bit Windows, which has no INT_PTR. */
#define INT_PTR BOOL
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                   int nCmdShow);
INT_PTR CALLBACK DropperDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
