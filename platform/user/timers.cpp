/*
 * Keeps timers as entries with a due time and turns due ones into WM_TIMER messages on request.
 * SetTimer adds or replaces an entry, TimerMessage builds a message from a due one and can start
 * its next period, and MsUntilNextTimer gives the time left before one falls due. Due times are
 * set and compared through Now, which falls back on the steady clock when there is no display
 * driver.
 */
#include "user/timers.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "display/driver.h"
#include "user/state.h"
#include "user/window.h"

namespace platform::user {
namespace {

// The shortest period the real API allows; shorter ones are raised to it.
constexpr UINT kMinimumElapse = 10;

// Drops the timers of windows that are gone: a destroyed window's timers stop with it.
void ForgetDeadTimers() {
  auto& timers = WindowSystem().timers;
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [](const Timer& t) { return t.window && !Find(t.window); }),
               timers.end());
}

Timer* FindTimer(HWND window, UINT_PTR id) {
  for (Timer& t : WindowSystem().timers)
    if (t.window == window && t.id == id) return &t;
  return nullptr;
}

}  // namespace

uint64_t Now() {
  if (const display::Driver* driver = display::GetDriver()) return driver->Milliseconds();
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool TimerMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove) {
  // first and last both 0 mean no range.
  if ((first || last) && (WM_TIMER < first || WM_TIMER > last)) return false;
  ForgetDeadTimers();
  const uint64_t now = Now();
  for (Timer& t : WindowSystem().timers) {
    if (t.due > now) continue;
    // A timer of the thread has no window, so a window filter passes it over.
    if (filter && (!t.window || !IsDescendant(t.window, filter))) continue;
    msg = MSG{t.window,
              WM_TIMER,
              static_cast<WPARAM>(t.id),
              reinterpret_cast<LPARAM>(t.proc),
              static_cast<DWORD>(now),
              WindowSystem().cursor};
    // Counted from now, not from the old due time, so missed periods are not made up: a period of
    // 100 due at 1000 and taken at 1350 is next due at 1450.
    if (remove) t.due = now + t.elapse;
    return true;
  }
  return false;
}

int MsUntilNextTimer() {
  ForgetDeadTimers();
  if (WindowSystem().timers.empty()) return -1;
  const uint64_t now = Now();
  uint64_t next = UINT64_MAX;
  for (const Timer& t : WindowSystem().timers) next = std::min(next, t.due);
  // An elapse can exceed INT_MAX, so the wait is capped to fit the result.
  return next <= now ? 0 : static_cast<int>(std::min<uint64_t>(next - now, INT_MAX));
}

bool IsTimerProc(HWND window, UINT_PTR id, TIMERPROC proc) {
  const Timer* t = FindTimer(window, id);
  // The last test refuses a null procedure, which would otherwise match a timer set without one.
  return t && t->proc == proc && proc;
}

}  // namespace platform::user

using namespace platform::user;

extern "C" {

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (window && !Find(window)) return 0;
  if (!window && (id == 0 || !FindTimer(nullptr, id))) {
    // A timer of the thread gets an id of its own, unless it names one it has already.
    do id = WindowSystem().nextTimerId++;
    while (id == 0 || FindTimer(nullptr, id));
  }
  const UINT period = std::max<UINT>(elapse, kMinimumElapse);
  Timer* timer = FindTimer(window, id);
  // Setting a timer again overwrites it in place: it keeps its turn in the list and starts a full
  // new period.
  if (!timer) timer = &WindowSystem().timers.emplace_back();
  *timer = Timer{window, id, period, proc, Now() + period};
  // A window's timer may have id 0, which as a result would read as failure.
  return id ? id : 1;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
  if (window && !Find(window)) return FALSE;
  auto& timers = WindowSystem().timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.window == window && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

DWORD WINAPI GetTickCount(void) {
  // Cut to 32 bits, the count wraps to 0 about every 49.7 days.
  return static_cast<DWORD>(Now());
}

}  // extern "C"
