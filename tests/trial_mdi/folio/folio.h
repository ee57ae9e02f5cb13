/* folio.h -- commands and ids of Folio */

#ifndef FOLIO_H
#define FOLIO_H

#define IDM_NEW        100
#define IDM_CLOSE      101
#define IDM_EXIT       102
#define IDM_TILE       110
#define IDM_CASCADE    111
#define IDM_ARRANGE    112
#define IDM_CLOSEALL   113
#define IDM_NEXT       114
#define IDM_MAXIMIZE   115
#define IDM_RESTORE    116

/* The Window menu is the second popup of the document menu. */
#define INIT_MENU_POS  0
#define DOC_MENU_POS   1
#define IDM_FIRSTCHILD 2000

/* A document's extra bytes: its number. */
#define DOC_NUMBER     0
#define DOC_EXTRA      2

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR, int);
LRESULT FAR PASCAL FrameWndProc(HWND, UINT, WPARAM, LPARAM);
LRESULT FAR PASCAL DocWndProc(HWND, UINT, WPARAM, LPARAM);
BOOL FAR PASCAL CloseEnumProc(HWND, LPARAM);
#endif

#endif
