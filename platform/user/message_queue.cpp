#include <algorithm>

#include "kernel/watch.h"
#include "user/geometry.h"
#include "user/state.h"
#include "user/input.h"
#include "user/paint/paint.h"
#include "user/proc_stand_ins.h"
#include "user/timers.h"

namespace platform::user {
namespace {

bool Matches(const MSG& msg, HWND filter, UINT first, UINT last) {
  if (filter && !IsDescendant(msg.hwnd, filter)) return false;
  if ((first || last) && (msg.message < first || msg.message > last)) return false;
  return true;
}

// Counts a window procedure on the stack for as long as it runs.
struct ProcedureCall {
  ProcedureCall() {
    ++WindowSystem().proceduresRunning;
    kernel::watch::Tell(kernel::watch::Event::kProcedureCall);
  }
  ~ProcedureCall() { --WindowSystem().proceduresRunning; }
  ProcedureCall(const ProcedureCall&) = delete;
  ProcedureCall& operator=(const ProcedureCall&) = delete;
};

void ReleaseDestroyedWindows() {
  if (WindowSystem().proceduresRunning == 0 && WindowSystem().modal.empty())
    WindowSystem().graveyard.clear();
}

bool InRange(UINT message, UINT first, UINT last) {
  return (!first && !last) || (message >= first && message <= last);
}

bool FromQueue(MSG& msg, HWND window, UINT first, UINT last, bool remove) {
  auto& queue = WindowSystem().queue;
  // WM_QUIT belongs to no window: any window filter lets it through, a range must hold it.
  const bool quitWanted = InRange(WM_QUIT, first, last);
  auto it = std::find_if(queue.begin(), queue.end(), [&](const MSG& m) {
    return Matches(m, window, first, last) || (m.message == WM_QUIT && quitWanted);
  });
  if (it == queue.end()) return false;
  msg = *it;
  if (remove) queue.erase(it);
  return true;
}

// The next message for a filter, without waiting, in the queue's order of priority: posted
// messages (and WM_QUIT), the input that has arrived, painting, then timers. Input read only when
// nothing posted is left is aimed as things stand after those messages, and a program whose
// timers fall due faster than it handles them still gets every key.
bool NextMessage(MSG& msg, HWND window, UINT first, UINT last, bool remove) {
  if (FromQueue(msg, window, first, last, remove)) return true;
  // With the screen gone nothing else can ever come: every loop must end, whatever its filter.
  const bool quitWanted = InRange(WM_QUIT, first, last);
  if ((quitWanted && WindowSystem().quitPosted) || WindowSystem().hungUp) {
    if (remove) WindowSystem().quitPosted = false;
    msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(WindowSystem().quitCode), 0, 0, POINT{0, 0}};
    return true;
  }
  while (PumpArrivedInput())
    if (FromQueue(msg, window, first, last, remove)) return true;
  if (WindowSystem().hungUp || (quitWanted && WindowSystem().quitPosted))
    return NextMessage(msg, window, first, last, remove);
  if (InRange(WM_PAINT, first, last))
    if (HWND dirty = paint::NextWindowToPaint();
        dirty && (!window || IsDescendant(dirty, window))) {
      msg = MSG{dirty, WM_PAINT, 0, 0, 0, POINT{0, 0}};
      return true;
    }
  return TimerMessage(msg, window, first, last, remove);
}

}  // namespace

}  // namespace platform::user

using namespace platform::user;

extern "C" {

BOOL WINAPI PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !Find(window)) return FALSE;
  WindowSystem().queue.push_back(MSG{window, message, wParam, lParam, 0, POINT{0, 0}});
  return TRUE;
}

LRESULT WINAPI SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(window);
  if (!w || !w->proc) return 0;
  ProcedureCall running;
  return w->proc(window, message, wParam, lParam);
}

void WINAPI PostQuitMessage(int exitCode) {
  WindowSystem().quitPosted = true;
  WindowSystem().quitCode = exitCode;
}

BOOL WINAPI GetMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  for (;;) {
    if (NextMessage(*msg, window, filterMin, filterMax, true)) return msg->message != WM_QUIT;
    ReleaseDestroyedWindows();
    paint::ShowNow();
    PumpInput(MsUntilNextTimer());
  }
}

BOOL WINAPI PeekMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg) return FALSE;
  const bool take = (remove & PM_REMOVE) != 0;
  if (NextMessage(*msg, window, filterMin, filterMax, take)) return TRUE;
  // Whatever input is ready becomes messages; nothing is waited for.
  paint::ShowNow();
  PumpInput(0);
  return NextMessage(*msg, window, filterMin, filterMax, take) ? TRUE : FALSE;
}

BOOL WINAPI WaitMessage(void) {
  MSG msg;
  while (!NextMessage(msg, nullptr, 0, 0, false)) {
    paint::ShowNow();
    PumpInput(MsUntilNextTimer());
  }
  return TRUE;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  auto ch = static_cast<unsigned char>((msg->lParam >> 16) & 0xFF);
  if (ch == 0) return FALSE;
  UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // The character comes next, before anything posted meanwhile.
  WindowSystem().queue.push_front(MSG{msg->hwnd, charMessage, ch, msg->lParam, 0, POINT{0, 0}});
  return TRUE;
}

LRESULT WINAPI DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a procedure calls it, whatever window it has; only a timer still set does, so
  // a WM_TIMER posted with any lParam calls nothing.
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    if (!IsTimerProc(msg->hwnd, msg->wParam, proc)) return 0;
    ProcedureCall running;
    proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  Window* w = Find(msg->hwnd);
  if (!w || !w->proc) return 0;
  LRESULT result;
  {
    ProcedureCall running;
    result = w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  }
  // A procedure that leaves WM_PAINT unanswered would be asked again for ever.
  if (msg->message == WM_PAINT)
    if (Window* still = Find(msg->hwnd)) still->invalid = still->erase = false;
  return result;
}

LRESULT WINAPI CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam,
                              LPARAM lParam) {
  proc = platform::user::Resolved(proc);
  if (!proc) return 0;
  ProcedureCall running;
  return proc(window, message, wParam, lParam);
}

SHORT WINAPI GetKeyState(int virtualKey) {
  bool down = (virtualKey == VK_SHIFT && WindowSystem().shiftDown) ||
              (virtualKey == VK_CONTROL && WindowSystem().ctrlDown) ||
              (virtualKey == VK_MENU && WindowSystem().altDown) ||
              (virtualKey == VK_LBUTTON && WindowSystem().buttonDown[0]) ||
              (virtualKey == VK_MBUTTON && WindowSystem().buttonDown[1]) ||
              (virtualKey == VK_RBUTTON && WindowSystem().buttonDown[2]);
  return down ? static_cast<SHORT>(0x8000) : 0;
}

}  // extern "C"
