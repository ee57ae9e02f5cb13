/* windowsx.h -- the message crackers a program uses to read WM_COMMAND and the scroll messages
   the same way on this platform and on its successor, where the parameters are packed
   differently. Here wParam is 16 bits: WM_COMMAND carries the id in wParam and the control and
   the notification code in lParam; WM_HSCROLL and WM_VSCROLL carry the code in wParam and the
   position and the control in lParam. A document's WM_MDIACTIVATE carries whether it is the one
   activated in wParam and the two documents in lParam, the activated one in the low word;
   WM_MDISETMENU carries both menus in lParam. */
#ifndef PLATFORM_WINDOWSX_H
#define PLATFORM_WINDOWSX_H

#include <windows.h>

#define GET_WM_COMMAND_ID(wp, lp) ((UINT)(wp))
#define GET_WM_COMMAND_HWND(wp, lp) ((HWND)(UINT_PTR)LOWORD(lp))
#define GET_WM_COMMAND_CMD(wp, lp) HIWORD(lp)

#define GET_WM_HSCROLL_CODE(wp, lp) ((int)(wp))
#define GET_WM_HSCROLL_POS(wp, lp) ((int)(short)LOWORD(lp))
#define GET_WM_HSCROLL_HWND(wp, lp) ((HWND)(UINT_PTR)HIWORD(lp))

#define GET_WM_VSCROLL_CODE(wp, lp) ((int)(wp))
#define GET_WM_VSCROLL_POS(wp, lp) ((int)(short)LOWORD(lp))
#define GET_WM_VSCROLL_HWND(wp, lp) ((HWND)(UINT_PTR)HIWORD(lp))

#define GET_WM_MDIACTIVATE_FACTIVATE(hwnd, wp, lp) ((BOOL)(wp))
#define GET_WM_MDIACTIVATE_HWNDDEACT(wp, lp) ((HWND)(UINT_PTR)HIWORD(lp))
#define GET_WM_MDIACTIVATE_HWNDACTIVATE(wp, lp) ((HWND)(UINT_PTR)LOWORD(lp))
/* The parameters that ask the client to activate a document. */
#define GET_WM_MDIACTIVATE_MPS(f, hwndD, hwndA) (WPARAM)(UINT_PTR)(hwndA), 0

#define GET_WM_MDISETMENU_MPS(hmenuF, hmenuW) \
  0, MAKELONG((UINT_PTR)(hmenuF), (UINT_PTR)(hmenuW))

#endif
