#include <algorithm>
#include <cstring>

#include "display/driver.h"
#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/geometry.h"
#include "user/internal.h"
#include "user/state.h"

namespace platform::user {

State& S() {
  static State state;
  return state;
}

Window* Find(HWND handle) {
  auto it = S().windows.find(handles::Number(handle));
  if (it == S().windows.end() || it->second->handle != handle) return nullptr;
  return it->second.get();
}

HWND TopLevelOf(HWND handle) {
  Window* w = Find(handle);
  while (w && w->IsChild()) {
    Window* parent = Find(w->parent);
    if (!parent) break;
    w = parent;
  }
  return w ? w->handle : nullptr;
}

bool IsDescendant(HWND window, HWND ancestor) {
  for (Window* w = Find(window); w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (w->handle == ancestor) return true;
  return false;
}

bool ReallyVisible(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (!w->Visible()) return false;
  return true;
}

bool TakesInput(const Window& window) {
  for (const Window* w = &window; w; w = w->IsChild() ? Find(w->parent) : nullptr)
    if (!w->Enabled()) return false;
  return true;
}

void SetTextOf(Window& window, const char* text) {
  window.text = text ? text : "";
  if (window.IsChild() && S().keepLogs) S().texts.push_back(TextRecord{window.id, window.text});
}

namespace {

void ResizeBuffer(Window& window) {
  int width = ClientWidth(window), height = ClientHeight(window);
  display::Surface& buffer = window.buffer;
  if (buffer.Columns() == width && buffer.Rows() == height) return;
  display::Surface old = buffer;
  buffer.Resize(width, height);
  for (int y = 0; y < std::min(height, old.Rows()); ++y)
    for (int x = 0; x < std::min(width, old.Columns()); ++x) buffer.At(x, y) = old.At(x, y);
}

LPARAM SizeParam(const Window& window) {
  return MAKELONG(ClientWidth(window), ClientHeight(window));
}

WPARAM SizeType(const Window& window) {
  switch (window.show) {
    case ShowState::kMinimized:
      return SIZE_MINIMIZED;
    case ShowState::kMaximized:
      return SIZE_MAXIMIZED;
    default:
      return SIZE_RESTORED;
  }
}

void Raise(HWND handle) {
  auto& order = S().topLevel;
  auto it = std::find(order.begin(), order.end(), handle);
  if (it == order.end()) return;
  order.erase(it);
  order.push_back(handle);
  // Owned windows stay above their owner.
  std::vector<HWND> owned;
  for (HWND h : order)
    if (Window* w = Find(h); w && w->owner == handle) owned.push_back(h);
  for (HWND h : owned) Raise(h);
}

void ActivateNextAfter(HWND gone) {
  if (S().active != gone) return;
  S().active = nullptr;
  Window* w = Find(gone);
  HWND owner = w ? w->owner : nullptr;
  if (Window* o = Find(owner); o && o->Visible() && !o->destroyed) {
    Activate(owner);
    return;
  }
  for (auto it = S().topLevel.rbegin(); it != S().topLevel.rend(); ++it)
    if (Window* other = Find(*it); other && *it != gone && other->Visible() && !other->destroyed) {
      Activate(*it);
      return;
    }
}

void LoseFocusInside(HWND window) {
  if (S().focus && IsDescendant(S().focus, window)) SetFocus(nullptr);
}

}  // namespace

void PlaceWindow(Window& window, const RECT& rect) {
  int oldWidth = ClientWidth(window), oldHeight = ClientHeight(window);
  window.rect = rect;
  ClientChanged(window, oldWidth, oldHeight);
}

void ClientChanged(Window& window, int oldWidth, int oldHeight) {
  int width = ClientWidth(window), height = ClientHeight(window);
  if (width == oldWidth && height == oldHeight) return;
  ResizeBuffer(window);
  UINT classStyle = window.windowClass ? window.windowClass->style : 0;
  bool whole = ((classStyle & CS_HREDRAW) && width != oldWidth) ||
               ((classStyle & CS_VREDRAW) && height != oldHeight);
  if (whole) {
    InvalidateClient(window, nullptr, true);
  } else {
    RECT right{oldWidth, 0, width, height}, below{0, oldHeight, width, height};
    if (!IsEmpty(right)) InvalidateClient(window, &right, true);
    if (!IsEmpty(below)) InvalidateClient(window, &below, true);
  }
  SendMessage(window.handle, WM_SIZE, SizeType(window), SizeParam(window));
}

void Activate(HWND handle) {
  Window* w = Find(TopLevelOf(handle));
  if (!w || w->destroyed) return;
  Raise(w->handle);
  HWND old = S().active;
  if (old != w->handle) {
    S().active = w->handle;
    if (Find(old)) SendMessage(old, WM_ACTIVATE, 0, 0);
    SendMessage(w->handle, WM_ACTIVATE, 1, 0);
  }
  if (S().active != w->handle) return;
  if (!S().focus || !IsDescendant(S().focus, w->handle)) {
    if (w->show == ShowState::kMinimized) return;
    HWND target =
        Find(w->savedFocus) && IsDescendant(w->savedFocus, w->handle) ? w->savedFocus : w->handle;
    SetFocus(target);
  }
}

void ScreenResized() {
  display::Driver* driver = display::GetDriver();
  if (!driver) return;
  S().screen.Resize(driver->Columns(), driver->Rows());
  const int columns = S().screen.Columns(), rows = S().screen.Rows();
  for (HWND h : S().topLevel) {
    Window* w = Find(h);
    if (!w) continue;
    if (w->show == ShowState::kMaximized) {
      PlaceWindow(*w, RECT{0, 0, columns, rows});
    } else if ((w->style & WS_POPUP) && w->show == ShowState::kNormal) {
      // Dialogs and message boxes stay on the screen, as they are placed when they open.
      const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
      const int x = std::max(0, std::min(static_cast<int>(w->rect.left), columns - width));
      const int y = std::max(0, std::min(static_cast<int>(w->rect.top), rows - height));
      if (x != w->rect.left || y != w->rect.top) PlaceWindow(*w, RECT{x, y, x + width, y + height});
    }
  }
  InvalidateAll();
}

}  // namespace platform::user

using namespace platform::user;
namespace handles = platform::handles;

extern "C" {

HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  std::shared_ptr<WindowClass> windowClass = FindClass(className);
  if (!windowClass) return nullptr;
  if ((style & WS_CHILD) && !Find(parent)) return nullptr;
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;

  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.handle = handles::ToHandle<HWND>(number);
  w.windowClass = windowClass;
  w.kind = windowClass->kind;
  w.proc = windowClass->proc;
  w.text = windowName ? windowName : "";
  bool visible = style & WS_VISIBLE;
  w.style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  if (style & WS_CHILD) {
    w.parent = parent;
    w.id = static_cast<UINT>(reinterpret_cast<uintptr_t>(menu));
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    w.rect = RECT{x, y, x + width, y + height};
  } else {
    w.owner = TopLevelOf(parent);
    RECT def = DefaultWindowRect(S().screen.Columns(), S().screen.Rows());
    if (x == CW_USEDEFAULT) {
      x = def.left;
      y = def.top;
    }
    if (width == CW_USEDEFAULT) {
      width = def.right - x;
      height = def.bottom - y;
    }
    w.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (menu)
      w.menu = menu;
    else if (!windowClass->menuName.empty())
      w.menu = LoadMenu(windowClass->instance, windowClass->menuName.c_str());
  }
  w.restoreRect = w.rect;
  S().windows[number] = std::move(owned);
  if (w.IsChild())
    Find(parent)->children.push_back(w.handle);
  else
    S().topLevel.push_back(w.handle);
  w.buffer.Resize(ClientWidth(w), ClientHeight(w));

  HWND handle = w.handle;
  CREATESTRUCT create{
      param,      instance,  menu, parent, height, width, y, x, static_cast<LONG>(style),
      windowName, className, 0};
  if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (!Find(handle)) return nullptr;
  SendMessage(handle, WM_SIZE, SIZE_RESTORED, MAKELONG(ClientWidth(w), ClientHeight(w)));
  if (visible) {
    int command = (style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                  : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                          : SW_SHOWNORMAL;
    ShowWindow(handle, command);
  }
  return Find(handle) ? handle : nullptr;
}

BOOL WINAPI DestroyWindow(HWND handle) {
  Window* w = Find(handle);
  if (!w || w->destroyed) return FALSE;
  w->destroyed = true;
  if (MenuTrackingActive()) CancelMenu();

  std::vector<HWND> ownedWindows;
  for (HWND h : S().topLevel)
    if (Window* o = Find(h); o && o->owner == handle) ownedWindows.push_back(h);
  for (HWND h : ownedWindows) DestroyWindow(h);

  // Shown through its ancestors: the controls of a window going away need no screen of their own.
  bool wasVisible = ReallyVisible(*w);
  w->style &= ~WS_VISIBLE;
  LoseFocusInside(handle);
  SendMessage(handle, WM_DESTROY, 0, 0);
  for (HWND child : std::vector<HWND>(w->children)) DestroyWindow(child);
  SendMessage(handle, WM_NCDESTROY, 0, 0);

  if (w->IsChild()) {
    if (Window* parent = Find(w->parent)) std::erase(parent->children, handle);
  } else {
    std::erase(S().topLevel, handle);
  }
  if (w->menu && !w->IsChild()) DestroyMenuTree(w->menu);
  w->menu = nullptr;
  platform::gdi::DetachSurface(&w->buffer);
  w->buffer.Resize(0, 0);
  if (S().mouseTarget == handle) S().mouseTarget = nullptr;
  if (S().focus == handle) S().focus = nullptr;

  uint16_t number = handles::Number(handle);
  auto it = S().windows.find(number);
  S().graveyard.push_back(std::move(it->second));
  S().windows.erase(it);
  handles::Release(number);

  ActivateNextAfter(handle);
  if (wasVisible) Present();
  return TRUE;
}

BOOL WINAPI IsWindow(HWND handle) {
  Window* w = Find(handle);
  return w && !w->destroyed;
}

BOOL WINAPI ShowWindow(HWND handle, int command) {
  Window* w = Find(handle);
  if (!w) return FALSE;
  BOOL wasVisible = w->Visible();
  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    bool wasShown = ReallyVisible(*w);
    w->style &= ~WS_VISIBLE;
    LoseFocusInside(handle);
    SendMessage(handle, WM_SHOWWINDOW, FALSE, 0);
    if (!w->IsChild()) ActivateNextAfter(handle);
    // Gone from the screen at once, as a destroyed window is, also where no message loop runs.
    if (wasShown) Present();
    return TRUE;
  }
  w->style |= WS_VISIBLE;
  if (!wasVisible) SendMessage(handle, WM_SHOWWINDOW, TRUE, 0);
  if (!Find(handle)) return wasVisible;
  if (w->IsChild()) {
    if (!wasVisible) InvalidateClient(*w, nullptr, true);
    return wasVisible;
  }
  bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                  command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  ShowState target = w->show;
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      target = ShowState::kMinimized;
      break;
    case SW_SHOWMAXIMIZED:
      target = ShowState::kMaximized;
      break;
    case SW_SHOWNORMAL:
      target = ShowState::kNormal;
      break;
    case SW_RESTORE:
      target = w->show == ShowState::kMinimized && w->restoreMaximized ? ShowState::kMaximized
                                                                       : ShowState::kNormal;
      break;
    default:
      break;
  }
  if (target != w->show) {
    if (w->show == ShowState::kNormal) w->restoreRect = w->rect;
    if (target == ShowState::kMinimized) w->restoreMaximized = w->show == ShowState::kMaximized;
    ShowState old = w->show;
    w->show = target;
    if (target == ShowState::kMinimized) {
      LoseFocusInside(handle);
      w->buffer.Resize(0, 0);
      SendMessage(handle, WM_SIZE, SIZE_MINIMIZED, 0);
    } else {
      RECT rect = target == ShowState::kMaximized
                      ? RECT{0, 0, S().screen.Columns(), S().screen.Rows()}
                      : w->restoreRect;
      if (old == ShowState::kMinimized) {
        // Coming back from an icon: everything is new.
        w->rect = rect;
        w->buffer.Resize(ClientWidth(*w), ClientHeight(*w));
        InvalidateClient(*w, nullptr, true);
        SendMessage(handle, WM_SIZE, SizeType(*w), SizeParam(*w));
      } else {
        PlaceWindow(*w, rect);
      }
    }
  }
  if (!Find(handle)) return wasVisible;
  if (!wasVisible) {
    InvalidateClient(*w, nullptr, true);
    for (HWND child : w->children)
      if (Window* c = Find(child)) InvalidateClient(*c, nullptr, true);
  }
  if (activate) Activate(handle);
  return wasVisible;
}

BOOL WINAPI IsWindowVisible(HWND handle) {
  Window* w = Find(handle);
  return w && ReallyVisible(*w);
}

BOOL WINAPI IsIconic(HWND handle) {
  Window* w = Find(handle);
  return w && w->show == ShowState::kMinimized;
}

BOOL WINAPI IsZoomed(HWND handle) {
  Window* w = Find(handle);
  return w && w->show == ShowState::kMaximized;
}

BOOL WINAPI EnableWindow(HWND handle, BOOL enable) {
  Window* w = Find(handle);
  if (!w) return FALSE;
  BOOL wasDisabled = !w->Enabled();
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (wasDisabled != !enable) {
    if (!enable) LoseFocusInside(handle);
    SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND handle) {
  Window* w = Find(handle);
  return w && w->Enabled();
}

HWND WINAPI GetParent(HWND handle) {
  Window* w = Find(handle);
  if (!w) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

void WINAPI SetWindowText(HWND handle, LPCSTR text) {
  SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

int WINAPI GetWindowText(HWND handle, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  buffer[0] = '\0';
  if (!Find(handle)) return 0;
  return static_cast<int>(SendMessage(handle, WM_GETTEXT,
                                      static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLength(HWND handle) {
  return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}

void WINAPI GetClientRect(HWND handle, LPRECT rect) {
  if (!rect) return;
  *rect = RECT{};
  if (Window* w = Find(handle)) {
    rect->right = ClientWidth(*w);
    rect->bottom = ClientHeight(*w);
  }
}

void WINAPI GetWindowRect(HWND handle, LPRECT rect) {
  if (!rect) return;
  *rect = RECT{};
  if (Window* w = Find(handle)) *rect = ScreenRect(*w);
}

BOOL WINAPI MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(handle);
  if (!w) return FALSE;
  if (w->show != ShowState::kNormal && !w->IsChild()) {
    w->restoreRect = RECT{x, y, x + width, y + height};
    return TRUE;
  }
  PlaceWindow(*w, RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)});
  if (repaint && Find(handle)) InvalidateClient(*w, nullptr, true);
  return TRUE;
}

HWND WINAPI GetActiveWindow(void) {
  return S().active;
}

HWND WINAPI GetFocus(void) {
  return S().focus;
}

HWND WINAPI SetFocus(HWND handle) {
  HWND old = S().focus;
  if (!handle) {
    S().focus = nullptr;
    if (Find(old)) SendMessage(old, WM_KILLFOCUS, 0, 0);
    return old;
  }
  Window* w = Find(handle);
  if (!w || w->destroyed) return nullptr;
  HWND top = TopLevelOf(handle);
  if (S().active != top) {
    S().focus = handle;  // so the activation does not pick a focus of its own
    Activate(top);
    S().focus = old;
  }
  if (old == handle) return old;
  S().focus = handle;
  if (Window* t = Find(top); t && w->IsChild()) t->savedFocus = handle;
  if (Find(old)) SendMessage(old, WM_KILLFOCUS, handles::Number(handle), 0);
  if (S().focus == handle) SendMessage(handle, WM_SETFOCUS, handles::Number(old), 0);
  return old;
}

}  // extern "C"
