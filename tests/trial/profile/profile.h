/* profile.h -- ids and functions of Profile */

#ifndef PROFILE_H
#define PROFILE_H

#ifndef RC_INVOKED
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
#endif

#endif
