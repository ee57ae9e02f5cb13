// Procedure instances: a callback bound to a live instance of the module. On this host the
// instance is the procedure itself; the kernel keeps count of those not yet freed so that tests
// can find a missing FreeProcInstance.
#ifndef PLATFORM_KERNEL_PROC_INSTANCE_H
#define PLATFORM_KERNEL_PROC_INSTANCE_H

#include <windows.h>

#include <cstdint>

namespace platform::kernel {

// Procedure instances made and not yet freed.
int LiveProcInstances();
// The live procedure instance whose address ends in these 32 bits; nullptr when none does.
FARPROC ProcInstanceEndingIn(uint32_t lowBits);

}  // namespace platform::kernel

#endif
