// Procedure instances: a callback bound to a live instance of the module. On this host the
// instance is the procedure itself; the kernel keeps count of those not yet freed so that tests
// can find a missing FreeProcInstance.
#ifndef PLATFORM_KERNEL_PROC_INSTANCE_H
#define PLATFORM_KERNEL_PROC_INSTANCE_H

namespace platform::kernel {

// Procedure instances made and not yet freed.
int LiveProcInstances();

}  // namespace platform::kernel

#endif
