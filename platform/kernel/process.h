// How the process ends. Every way out (dos::exit, the start-up returning, a signal) runs the
// registered undo steps last-in first-out, so whatever a driver switched on is switched off again.
#ifndef PLATFORM_KERNEL_PROCESS_H
#define PLATFORM_KERNEL_PROCESS_H

namespace platform::kernel::process {

using Step = void (*)();

// Registers an undo step. Steps must be safe to run from a signal handler: no allocation, no
// locks, only writes to file descriptors and flag changes.
void PushExitStep(Step step);
// Runs every registered step once, newest first, and forgets them. Safe to call again.
void RunExitSteps();

// Tests end a program's run without ending the test process: when set, dos::exit calls the
// interceptor (which must not return, typically it throws) instead of ending the process.
using ExitInterceptor = void (*)(int status);
void SetExitInterceptor(ExitInterceptor interceptor);
ExitInterceptor GetExitInterceptor();

}  // namespace platform::kernel::process

#endif
