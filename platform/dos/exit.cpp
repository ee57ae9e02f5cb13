#include <cstdlib>

#include "dos/c_streams.h"
#include "dos/open_streams.h"
#include "kernel/process.h"

// After the host headers: see the header's note on <sys/stat.h>.
#include <dos.h>

namespace dos {

void exit(int status) {
  platform::dos_streams::CloseProgramStreams();
  platform::dos_streams::CloseAll();
  if (auto intercept = platform::kernel::process::GetExitInterceptor()) intercept(status);
  platform::kernel::process::RunExitSteps();
  std::exit(status & 0xFF);
}

}  // namespace dos
