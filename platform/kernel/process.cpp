#include "kernel/process.h"

#include <atomic>

namespace platform::kernel::process {
namespace {
constexpr int kMaxSteps = 32;
Step steps[kMaxSteps];
std::atomic<int> stepCount{0};
ExitInterceptor interceptor = nullptr;
}  // namespace

void PushExitStep(Step step) {
  int n = stepCount.load();
  if (n < kMaxSteps) {
    steps[n] = step;
    stepCount.store(n + 1);
  }
}

void RunExitSteps() {
  // Each step is taken off before it runs, so a signal arriving during the run cannot repeat it.
  for (int n = stepCount.exchange(0); n > 0; --n) steps[n - 1]();
}

void SetExitInterceptor(ExitInterceptor i) {
  interceptor = i;
}
ExitInterceptor GetExitInterceptor() {
  return interceptor;
}

}  // namespace platform::kernel::process
