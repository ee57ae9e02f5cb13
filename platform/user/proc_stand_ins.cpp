#include "user/proc_stand_ins.h"

#include <cstdint>
#include <vector>

#include "kernel/proc_instance.h"

namespace platform::user {
namespace {

constexpr uint32_t kStandInMark = 0xFFFF0000u;

// Index + 1 is the low word of a stand-in; the list only grows, one entry a procedure.
std::vector<WNDPROC>& Procs() {
  static std::vector<WNDPROC> procs;
  return procs;
}

}  // namespace

LONG StandInFor(WNDPROC proc) {
  if (!proc) return 0;
  std::vector<WNDPROC>& procs = Procs();
  size_t i = 0;
  while (i < procs.size() && procs[i] != proc) ++i;
  if (i == procs.size()) {
    if (procs.size() >= 0xFFFF) return 0;
    procs.push_back(proc);
  }
  return static_cast<LONG>(kStandInMark | static_cast<uint32_t>(i + 1));
}

WNDPROC ProcFromLong(LONG value) {
  const auto bits = static_cast<uint32_t>(value);
  const std::vector<WNDPROC>& procs = Procs();
  if ((bits & kStandInMark) == kStandInMark && (bits & 0xFFFF) != 0 &&
      (bits & 0xFFFF) <= procs.size())
    return procs[(bits & 0xFFFF) - 1];
  if (FARPROC instance = kernel::ProcInstanceEndingIn(bits))
    return reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(instance));
  return nullptr;
}

WNDPROC Resolved(WNDPROC proc) {
  const auto address = reinterpret_cast<intptr_t>(proc);
  // A LONG stand-in cast to a pointer arrives sign-extended.
  if (address < INT32_MIN || address > INT32_MAX) return proc;
  WNDPROC standsFor = ProcFromLong(static_cast<LONG>(address));
  return standsFor ? standsFor : proc;
}

}  // namespace platform::user
