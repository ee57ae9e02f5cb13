/* children.h -- ids and functions of Children */

#ifndef CHILDREN_H
#define CHILDREN_H

#ifndef RC_INVOKED
/* Declares the entry point and the three callbacks that Windows calls, kept from the resource
   compiler by RC_INVOKED. */
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL ChildrenWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL FAR PASCAL ChildrenEnumProc(HWND hWnd, LPARAM lParam);
BOOL FAR PASCAL ChildrenTopProc(HWND hWnd, LPARAM lParam);
#endif

#endif
