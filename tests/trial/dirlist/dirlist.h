/* dirlist.h -- control ids and functions of Dirlist */

#ifndef DIRLIST_H
#define DIRLIST_H

#define IDC_FILES 100
#define IDC_PATH  101
#define IDC_NAME  102

#ifndef RC_INVOKED
#if defined(_Windows) && !defined(_WIN32)
#define INT_PTR BOOL
#endif
/* The successor's header has the pick only in its form with the buffer's size. */
#ifdef _WIN32
#define DlgDirSelect(hDlg, lpString, nIDListBox) DlgDirSelectEx(hDlg, lpString, 64, nIDListBox)
#endif

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
INT_PTR CALLBACK DirlistDlg(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
