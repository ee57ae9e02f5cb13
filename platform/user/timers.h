// Timers (timers.cpp): WM_TIMER is not queued but made when the queue asks for it, after posted
// messages, input and painting, one for a timer however many times it fell due meanwhile.
#ifndef PLATFORM_USER_TIMERS_H
#define PLATFORM_USER_TIMERS_H

#include <windows.h>

#include <cstdint>

namespace platform::user {

// The display's clock in milliseconds.
uint64_t Now();
// A WM_TIMER of a timer that has fallen due, for a window filter and a message range; remove:
// the timer starts its next period now.
bool TimerMessage(MSG& msg, HWND filter, UINT first, UINT last, bool remove);
// How long until the next timer falls due: -1 for none, 0 for one due already.
int MsUntilNextTimer();
// Whether a WM_TIMER's procedure is that of a timer still set, so that DispatchMessage calls it.
bool IsTimerProc(HWND window, UINT_PTR id, TIMERPROC proc);

}  // namespace platform::user

#endif
