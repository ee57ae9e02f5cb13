// Message filters: what a modal loop takes from the queue is offered to the program's
// WH_MSGFILTER procedures first, with the loop's MSGF_ code.
#include <algorithm>

#include "user/state.h"

using namespace platform::user;

extern "C" {

HOOKPROC WINAPI SetWindowsHook(int filterType, HOOKPROC proc) {
  if (filterType != WH_MSGFILTER || !proc) return nullptr;
  auto& filters = WindowSystem().messageFilters;
  HOOKPROC previous = filters.empty() ? nullptr : filters.back();
  filters.push_back(proc);
  return previous;
}

BOOL WINAPI UnhookWindowsHook(int filterType, HOOKPROC proc) {
  auto& filters = WindowSystem().messageFilters;
  auto it = std::find(filters.begin(), filters.end(), proc);
  if (filterType != WH_MSGFILTER || it == filters.end()) return FALSE;
  filters.erase(it);
  return TRUE;
}

// The filter the caller was given when it set its own; one taken away since passes nothing on.
LRESULT WINAPI DefHookProc(int code, WPARAM wParam, LPARAM lParam, HOOKPROC* next) {
  if (!next || !*next) return 0;
  const auto& filters = WindowSystem().messageFilters;
  if (std::find(filters.begin(), filters.end(), *next) == filters.end()) return 0;
  return (*next)(code, wParam, lParam);
}

BOOL WINAPI CallMsgFilter(LPMSG msg, int code) {
  if (!msg || WindowSystem().messageFilters.empty()) return FALSE;
  return WindowSystem().messageFilters.back()(code, 0, reinterpret_cast<LPARAM>(msg)) != 0;
}

}  // extern "C"
