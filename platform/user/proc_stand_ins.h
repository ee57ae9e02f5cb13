// A window procedure as a LONG: GetWindowLong(GWL_WNDPROC) cannot give a 64-bit address, so it
// gives a number standing for it, which SetWindowLong and CallWindowProc take back. The numbers
// have their top 16 bits set, so cast to a pointer they fall where no code of this host lies.
#ifndef PLATFORM_USER_PROC_STAND_INS_H
#define PLATFORM_USER_PROC_STAND_INS_H

#include <windows.h>

namespace platform::user {

// The same procedure always stands as the same number; 0 for none.
LONG StandInFor(WNDPROC proc);
// The procedure a LONG names: a stand-in, or the low 32 bits of a procedure instance the kernel
// made (a program's "(LONG) lpfnNewProc"); nullptr for anything else.
WNDPROC ProcFromLong(LONG value);
// The procedure a WNDPROC really is: itself, or what the stand-in it was cast from stands for.
WNDPROC Resolved(WNDPROC proc);

}  // namespace platform::user

#endif
