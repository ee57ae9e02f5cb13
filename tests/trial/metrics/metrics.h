/* metrics.h -- functions of Metrics */

#ifndef METRICS_H
#define METRICS_H

#ifndef RC_INVOKED
/* Declares the entry point and window procedure, hidden from the resource compiler, which defines
   RC_INVOKED. */
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
LRESULT FAR PASCAL MetricsWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
#endif

#endif
