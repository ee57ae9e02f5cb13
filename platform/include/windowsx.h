/* windowsx.h -- the message crackers a program uses to read WM_COMMAND and the scroll messages
   the same way on this platform and on its successor, where the parameters are packed
   differently. Here wParam is 16 bits: WM_COMMAND carries the id in wParam and the control and
   the notification code in lParam; WM_HSCROLL and WM_VSCROLL carry the code in wParam and the
   position and the control in lParam. */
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

#endif
