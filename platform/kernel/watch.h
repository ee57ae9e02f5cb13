// What a test may watch the platform do, told as it happens: a window procedure called, a stream
// closed by the program, Ctrl+C taken. Nothing is told unless a test sets a watcher; a program
// never does.
#ifndef PLATFORM_KERNEL_WATCH_H
#define PLATFORM_KERNEL_WATCH_H

namespace platform::kernel::watch {

enum class Event { kProcedureCall, kStreamClosed, kInterrupt };

using Watcher = void (*)(Event event);
void SetWatcher(Watcher watcher);  // nullptr: none
void Tell(Event event);

}  // namespace platform::kernel::watch

#endif
