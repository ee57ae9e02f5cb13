// From the display's input events to messages: keys go to the focus (or the active window when
// nothing has the focus), presses to the window under the pointer. A disabled window, such as the
// owner of a running modal dialog, gets nothing.
#include <dos.h>

#include "display/driver.h"
#include "handles/handle_table.h"
#include "kernel/watch.h"
#include "user/cursors.h"
#include "user/geometry.h"
#include "user/scroll_bars.h"
#include "user/state.h"
#include "user/activation.h"
#include "user/clipboard.h"
#include "user/input.h"
#include "user/input_message.h"
#include "user/mouse.h"
#include "user/size_move.h"
#include "user/virtual_keys.h"
#include "user/window_show.h"

namespace platform::user {
namespace {

namespace handles = platform::handles;

using display::InputEvent;
using display::Key;

struct KeyCode {
  WPARAM vk = 0;
  unsigned char ch = 0;
};

KeyCode Translate(const InputEvent& ev) {
  if (ev.key >= Key::kF1 && ev.key <= Key::kF12)
    return {static_cast<WPARAM>(VK_F1 + (static_cast<int>(ev.key) - static_cast<int>(Key::kF1))),
            0};
  switch (ev.key) {
    case Key::kChar: {
      unsigned char ch = ev.ch;
      WPARAM vk = CharacterKey(ch, ev.keypad);
      if (ev.ctrl && vk >= 'A' && vk <= 'Z') ch = static_cast<unsigned char>(vk - 'A' + 1);
      return {vk, ch};
    }
    case Key::kEnter:
      return {VK_RETURN, '\r'};
    case Key::kEscape:
      return {VK_ESCAPE, 0x1B};
    case Key::kTab:
      return {VK_TAB, '\t'};
    case Key::kBackspace:
      return {VK_BACK, 0x08};
    case Key::kDelete:
      return {VK_DELETE, 0};
    case Key::kInsert:
      return {VK_INSERT, 0};
    case Key::kLeft:
      return {VK_LEFT, 0};
    case Key::kRight:
      return {VK_RIGHT, 0};
    case Key::kUp:
      return {VK_UP, 0};
    case Key::kDown:
      return {VK_DOWN, 0};
    case Key::kHome:
      return {VK_HOME, 0};
    case Key::kEnd:
      return {VK_END, 0};
    case Key::kPageUp:
      return {VK_PRIOR, 0};
    case Key::kPageDown:
      return {VK_NEXT, 0};
    case Key::kAltAlone:
      return {VK_MENU, 0};
    default:
      return {0, 0};
  }
}

void PostKey(const Window& target, UINT message, WPARAM key, unsigned char ch) {
  // The character travels where the scan code would: TranslateMessage makes WM_CHAR of it.
  LPARAM lParam = 1 | (static_cast<LPARAM>(ch) << 16);
  if (WindowSystem().altDown) lParam |= kAltContextBit;
  PostInput(target.handle, message, key, lParam);
}

void HandleKey(const InputEvent& ev) {
  if (ev.key == Key::kUnmappable) {
    // Refused at the keystroke, as a full field refuses a character.
    MessageBeep(0);
    return;
  }
  KeyCode code = Translate(ev);
  if (code.vk == 0) return;
  WindowSystem().shiftDown = ev.shift;
  WindowSystem().ctrlDown = ev.ctrl;
  WindowSystem().altDown = ev.alt || ev.key == Key::kAltAlone;
  Window* target = Find(WindowSystem().focus);
  if (!target) target = Find(WindowSystem().active);
  if (!target || !TakesInput(*target)) return;
  bool system = WindowSystem().altDown || code.vk == VK_F10;
  PostKey(*target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, code.vk, code.ch);
}

// A paste goes to the focus as one WM_PASTE of the clipboard, where the terminal's text is put
// first: never as keys, so a line break in it presses no button and a tab moves no focus.
void HandlePaste(const InputEvent& ev) {
  Window* target = Find(WindowSystem().focus);
  if (!target) target = Find(WindowSystem().active);
  if (!target || !TakesInput(*target)) return;
  if (!SetClipboardText(ev.text)) return;
  WindowSystem().pasteCut = ev.cut;
  PostMessage(target->handle, WM_PASTE, 0, 0);
}

// Whether a top-level window may take a click while modal windows run.
bool ReachableWhileModal(const Window& top) {
  if (WindowSystem().modal.empty()) return true;
  HWND innermost = WindowSystem().modal.back();
  for (const Window* w = &top; w; w = Find(w->owner))
    if (w->handle == innermost) return true;
  return false;
}

// The window under the pointer, asked for its cursor; none while the mouse is captured.
void SetCursorAt(int x, int y, UINT mouseMessage) {
  if (Find(WindowSystem().capture)) return;
  Window* top = TopLevelAt(x, y);
  if (!top) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return;
  }
  const bool takes = top->Enabled() && ReachableWhileModal(*top);
  int hit = takes ? HitCode(*top, x, y) : HTERROR;
  Window* under = top;
  if (hit == HTCLIENT && (under = ChildAt(*top, x, y)) != top) hit = HitCode(*under, x, y);
  AskForCursor(under->handle, hit, mouseMessage);
}

// A press on a part of a window's frame, its icon or its own scroll bars: the system command it
// starts, posted to the window. False where the cell starts none (a plain border, the client).
bool PressOnFrame(const Window& w, const InputEvent& ev) {
  const HWND handle = w.handle;
  if (w.show == ShowState::kMinimized || Contains(SysMenuBoxRect(w), ev.x, ev.y) ||
      Contains(MenuBarRect(w), ev.x, ev.y)) {
    if (ev.button == 0) PostInput(handle, WM_SYSCOMMAND, SC_MOUSEMENU, MAKELONG(ev.x, ev.y));
    return true;
  }
  if (ev.button != 0) return false;
  if (Contains(MinBoxRect(w), ev.x, ev.y)) {
    PostMessage(handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return true;
  }
  if (Contains(MaxBoxRect(w), ev.x, ev.y)) {
    PostMessage(handle, WM_SYSCOMMAND, w.show == ShowState::kMaximized ? SC_RESTORE : SC_MAXIMIZE,
                0);
    return true;
  }
  if (WPARAM drag = DragCommandAt(w, ev.x, ev.y)) {
    PostMessage(handle, WM_SYSCOMMAND, drag, MAKELONG(ev.x, ev.y));
    return true;
  }
  if (WPARAM bar = WindowBarCommandAt(w, ev.x, ev.y)) {
    PostInput(handle, WM_SYSCOMMAND, bar, MAKELONG(ev.x, ev.y));
    return true;
  }
  return false;
}

// A press in an inactive top-level window asks the window pressed (which asks its parents)
// whether to activate it and whether the press goes on; false: it is eaten.
bool MouseActivate(Window& top, const InputEvent& ev) {
  const HWND handle = top.handle;
  Window* pressed = &top;
  int hit = HitCode(top, ev.x, ev.y);
  if (hit == HTCLIENT && (pressed = ChildAt(top, ev.x, ev.y)) != &top)
    hit = HitCode(*pressed, ev.x, ev.y);
  const UINT message = ev.button == 0   ? WM_LBUTTONDOWN
                       : ev.button == 1 ? WM_MBUTTONDOWN
                                        : WM_RBUTTONDOWN;
  const LRESULT answer = SendMessage(pressed->handle, WM_MOUSEACTIVATE, handles::Number(handle),
                                     MAKELONG(static_cast<WORD>(hit), message));
  if (answer != MA_NOACTIVATE) Activate(handle);
  return answer != MA_ACTIVATEANDEAT;
}

// A press in a child is told to each window above it (WM_PARENTNOTIFY, the press's message and
// the point in that window's client cells): an MDI client activates the document pressed so.
// False when the child pressed went meanwhile.
bool NotifyParents(const Window& pressed, const InputEvent& ev) {
  const HWND handle = pressed.handle;
  const WPARAM message = ev.button == 0   ? WM_LBUTTONDOWN
                         : ev.button == 1 ? WM_MBUTTONDOWN
                                          : WM_RBUTTONDOWN;
  std::vector<HWND> parents;
  for (const Window* w = &pressed; w && w->IsChild(); w = Find(w->parent))
    parents.push_back(w->parent);
  for (HWND parent : parents) {
    POINT at{ev.x, ev.y};
    if (!ScreenToClient(parent, &at)) continue;
    SendMessage(parent, WM_PARENTNOTIFY, message, MAKELONG(at.x, at.y));
  }
  return Find(handle) != nullptr;
}

void HandleMouseDown(const InputEvent& ev) {
  SetCursorAt(ev.x, ev.y,
              ev.button == 0   ? WM_LBUTTONDOWN
              : ev.button == 1 ? WM_MBUTTONDOWN
                               : WM_RBUTTONDOWN);
  if (mouse::PressToCapture(ev)) return;
  Window* top = TopLevelAt(ev.x, ev.y);
  if (!top || !top->Enabled() || !ReachableWhileModal(*top)) return;
  HWND handle = top->handle;
  if (WindowSystem().active != handle && !MouseActivate(*top, ev)) return;
  top = Find(handle);
  if (!top) return;
  if (PressOnFrame(*top, ev) || !Contains(ClientScreenRect(*top), ev.x, ev.y)) return;
  Window* target = ChildAt(*top, ev.x, ev.y);
  if (!TakesInput(*target)) return;
  // A child's frame, icon and scroll bars work as a top-level window's do, inside its parent.
  if (target != top && HitCode(*target, ev.x, ev.y) != HTCLIENT) {
    PressOnFrame(*target, ev);
    return;
  }
  if (!NotifyParents(*target, ev)) return;
  mouse::Press(*target, ev);
}

void HandleMouseUp(const InputEvent& ev) {
  mouse::Release(ev);
}

// Motion goes to the capture, or to the client area under the pointer of a window that may
// take input now.
void HandleMouseMove(const InputEvent& ev) {
  SetCursorAt(ev.x, ev.y, WM_MOUSEMOVE);
  Window* under = nullptr;
  if (Window* top = TopLevelAt(ev.x, ev.y); top && top->Enabled() && ReachableWhileModal(*top) &&
                                            Contains(ClientScreenRect(*top), ev.x, ev.y))
    under = ChildAt(*top, ev.x, ev.y);
  mouse::Move(ev, under);
}

// The one place where the display's events enter the window system.
void HandleEvent(const InputEvent& ev) {
  if (ev.type == InputEvent::Type::kMouseDown || ev.type == InputEvent::Type::kMouseUp ||
      ev.type == InputEvent::Type::kMouseMove)
    mouse::Track(ev);
  switch (ev.type) {
    case InputEvent::Type::kKey:
      HandleKey(ev);
      break;
    case InputEvent::Type::kMouseDown:
      HandleMouseDown(ev);
      break;
    case InputEvent::Type::kMouseUp:
      HandleMouseUp(ev);
      break;
    case InputEvent::Type::kMouseMove:
      HandleMouseMove(ev);
      break;
    case InputEvent::Type::kResize:
      ScreenResized();
      break;
    case InputEvent::Type::kInterrupt:
      // A terminal's Ctrl+C: out of the program from wherever the user is, a dialog that takes
      // no Escape included, as File > Exit leaves it, and at once: not even an open menu tells
      // the program it closes. A failure's message box waits here while the template is open:
      // exit closes every open stream first.
      kernel::watch::Tell(kernel::watch::Event::kInterrupt);
      dos::exit(0);
    case InputEvent::Type::kPaste:
      HandlePaste(ev);
      break;
    case InputEvent::Type::kHangup:
      WindowSystem().hungUp = true;
      break;
  }
}

}  // namespace

Window* TopLevelAt(int x, int y) {
  for (auto it = WindowSystem().topLevel.rbegin(); it != WindowSystem().topLevel.rend(); ++it)
    if (Window* w = Find(*it); w && w->Visible() && Contains(ScreenRect(*w), x, y)) return w;
  return nullptr;
}

// The child under the cell, the one drawn on top first; one that answers HTTRANSPARENT (a group
// box) lets the click through to what lies under it.
Window* ChildAt(Window& parent, int x, int y) {
  const std::vector<HWND> children = ChildrenInPaintOrder(parent);
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (Window* c = Find(*it); c && c->Visible() && Contains(ScreenRect(*c), x, y)) {
      if (SendMessage(c->handle, WM_NCHITTEST, 0, MAKELONG(x, y)) == HTTRANSPARENT) continue;
      // Its own children show only inside its client area, never over its frame.
      if ((c = Find(*it))) return Contains(ClientScreenRect(*c), x, y) ? ChildAt(*c, x, y) : c;
    }
  return &parent;
}

void PumpInput(int timeoutMs) {
  display::Driver* driver = display::GetDriver();
  if (!driver) {
    WindowSystem().hungUp = true;  // nothing can ever arrive
    return;
  }
  InputEvent ev;
  if (driver->WaitEventFor(timeoutMs, ev)) HandleEvent(ev);  // else a timer's time came first
}

bool PumpArrivedInput() {
  display::Driver* driver = display::GetDriver();
  InputEvent ev;
  if (!driver || !driver->ArrivedEvent(ev)) return false;
  HandleEvent(ev);
  return true;
}

}  // namespace platform::user
