// The program as the Ctrl+C scenarios run it: the real one, writing a line to the file that
// SKELMINT_TRACE names for each window procedure called, each stream the program closes and the
// Ctrl+C it takes, so that a scenario can tell that nothing ran after the key.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "kernel/watch.h"

namespace {

using platform::kernel::watch::Event;

int traceFile = -1;

void WriteLine(Event event) {
  const char* line = event == Event::kProcedureCall  ? "window procedure\n"
                     : event == Event::kStreamClosed ? "stream closed\n"
                                                     : "Ctrl+C\n";
  // Unbuffered: the program may end at once after it.
  if (::write(traceFile, line, std::strlen(line)) < 0) traceFile = -1;
}

// Before main, so that the whole run is told.
[[maybe_unused]] const bool watching = [] {
  const char* path = std::getenv("SKELMINT_TRACE");
  if (path == nullptr) return false;
  traceFile = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (traceFile < 0) return false;
  platform::kernel::watch::SetWatcher(WriteLine);
  return true;
}();

}  // namespace
