#include <dos.h>

#include <cstdlib>

#include "dos/open_streams.h"
#include "kernel/process.h"

namespace dos {

void exit(int status) {
  platform::dos_streams::CloseAll();
  if (auto intercept = platform::kernel::process::GetExitInterceptor()) intercept(status);
  platform::kernel::process::RunExitSteps();
  std::exit(status & 0xFF);
}

}  // namespace dos
