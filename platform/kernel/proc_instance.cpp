#include "kernel/proc_instance.h"

#include <windows.h>

#include <map>

#include "kernel/module.h"

namespace platform::kernel {
namespace {
// How many times each procedure has been made an instance and not freed yet.
std::map<FARPROC, int> liveProcs;
}  // namespace

int LiveProcInstances() {
  int count = 0;
  for (const auto& [proc, n] : liveProcs) count += n;
  return count;
}

FARPROC ProcInstanceEndingIn(uint32_t lowBits) {
  for (const auto& [proc, n] : liveProcs)
    if (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(proc)) == lowBits) return proc;
  return nullptr;
}

}  // namespace platform::kernel

using platform::kernel::liveProcs;

extern "C" {

FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE instance) {
  if (proc == nullptr || !platform::kernel::IsInstance(instance)) return nullptr;
  ++liveProcs[proc];
  return proc;
}

void WINAPI FreeProcInstance(FARPROC proc) {
  auto it = liveProcs.find(proc);
  if (it == liveProcs.end()) return;
  if (--it->second == 0) liveProcs.erase(it);
}

}  // extern "C"
