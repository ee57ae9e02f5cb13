/*
 * Passes each event to the one watcher set, or drops it without one.
 */
#include "kernel/watch.h"

namespace platform::kernel::watch {
namespace {
Watcher watcher = nullptr;
}  // namespace

void SetWatcher(Watcher w) {
  watcher = w;
}

void Tell(Event event) {
  if (watcher) watcher(event);
}

}  // namespace platform::kernel::watch
