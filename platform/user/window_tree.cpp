// Windows' lifetime: creation and destruction, a window's text and parent.
#include <algorithm>
#include <cstring>

#include "gdi/gdi_internal.h"
#include "handles/handle_table.h"
#include "user/activation.h"
#include "user/caret.h"
#include "user/class_registry.h"
#include "user/geometry.h"
#include "user/menu/menu.h"
#include "user/paint/paint.h"
#include "user/size_limits.h"
#include "user/state.h"
#include "user/window_show.h"

using namespace platform::user;
namespace handles = platform::handles;

extern "C" {

// The record is filled in and entered in the table before any message is sent, since message
// handling finds windows by handle. Then come the size limits, WM_CREATE, the first size and move,
// and showing; a handler may destroy the window at each step, and null is returned if it did.
HWND WINAPI CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  std::shared_ptr<WindowClass> windowClass = FindClass(className);
  if (!windowClass) return nullptr;
  // The desktop as parent or owner is no parent or owner: the window is a top-level one.
  if (parent && parent == WindowSystem().desktop) parent = nullptr;
  if ((style & WS_CHILD) && !Find(parent)) return nullptr;
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;

  auto owned = std::make_unique<Window>();
  Window& w = *owned;
  w.handle = handles::ToHandle<HWND>(number);
  w.windowClass = windowClass;
  if (const BuiltInClass* builtIn = windowClass->builtIn; builtIn && builtIn->makeState)
    w.state = builtIn->makeState();
  w.proc = windowClass->proc;
  w.extra.assign(static_cast<size_t>(windowClass->windowExtra), 0);
  w.instance = instance;
  w.text = windowName ? windowName : "";
  bool visible = style & WS_VISIBLE;
  // These bits are held back so that the window starts hidden and normal; ShowWindow applies them
  // at the end with the usual messages.
  w.style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  if (style & WS_CHILD) {
    w.parent = parent;
    // For a child the menu argument carries its numeric id, not a menu.
    w.id = static_cast<UINT>(reinterpret_cast<uintptr_t>(menu));
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;
    w.rect = RECT{x, y, x + width, y + height};
  } else {
    // An owner is a top-level window, even when the caller passed one of its children.
    w.owner = TopLevelOf(parent);
    RECT def = DefaultWindowRect(WindowSystem().screen.Columns(), WindowSystem().screen.Rows());
    if (x == CW_USEDEFAULT) {
      x = def.left;
      y = def.top;
      w.placement = Placement::kDefault;
    }
    if (width == CW_USEDEFAULT) {
      // The default size is measured from the chosen corner to the default right and bottom edges:
      // with a default right of 64 and x at 10, the width is 54.
      width = def.right - x;
      height = def.bottom - y;
      w.defaultSize = w.placement == Placement::kDefault;
    }
    w.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (menu)
      w.menu = menu;
    else if (!windowClass->menuName.empty())
      w.menu = LoadMenu(windowClass->instance, windowClass->menuName.c_str());
  }
  w.restoreRect = w.rect;
  // Only the pointer moves into the table, so the reference w stays good.
  WindowSystem().windows[number] = std::move(owned);
  if (w.IsChild())
    Find(parent)->children.push_back(w.handle);
  else
    WindowSystem().topLevel.push_back(w.handle);
  ResizeBuffer(w);

  HWND handle = w.handle;
  // A window that can be sized, or an overlapped one, is first asked the sizes it may take, and
  // is made within them.
  if ((style & WS_THICKFRAME) || !(style & (WS_POPUP | WS_CHILD))) {
    MINMAXINFO limits = MinMaxInfoOf(handle);
    if (!Find(handle)) return nullptr;
    // The minimum is applied last and wins if the limits conflict: with limits 20 to 80, a width
    // of 100 becomes 80 and 10 becomes 20. The clamped values are also what WM_CREATE reports.
    width = std::max(std::min(width, limits.ptMaxTrackSize.x), limits.ptMinTrackSize.x);
    height = std::max(std::min(height, limits.ptMaxTrackSize.y), limits.ptMinTrackSize.y);
    w.rect.right = w.rect.left + std::max(width, 0);
    w.rect.bottom = w.rect.top + std::max(height, 0);
    w.restoreRect = w.rect;
    ResizeBuffer(w);
  }
  CREATESTRUCT create{
      param,      instance,  menu, parent, height, width, y, x, static_cast<LONG>(style),
      windowName, className, 0};
  if (SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (!Find(handle)) return nullptr;
  // Children and popups hear their size at once; an overlapped window waits for its first
  // ShowWindow.
  if (w.IsChild() || (style & WS_POPUP)) {
    if (!SendSizeAndMove(w)) return nullptr;
  } else {
    w.sizeUnsent = true;
  }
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
  if (!w || w->destroyed || handle == WindowSystem().desktop) return FALSE;
  // Set before any message goes out, so a DestroyWindow on the same window from a handler returns
  // FALSE instead of starting over. The handle can still be found until the record leaves the
  // table below.
  w->destroyed = true;
  if (menu::MenuTrackingActive()) menu::CancelMenu();

  // Collected first, because each destruction takes entries out of the top-level list.
  std::vector<HWND> ownedWindows;
  for (HWND h : WindowSystem().topLevel)
    if (Window* o = Find(h); o && o->owner == handle) ownedWindows.push_back(h);
  for (HWND h : ownedWindows) DestroyWindow(h);

  // Shown through its ancestors: the controls of a window going away need no screen of their own.
  bool wasVisible = ReallyVisible(*w);
  w->style &= ~WS_VISIBLE;
  PassFocusOnFrom(handle);
  // The window hears WM_DESTROY while its children still exist, and WM_NCDESTROY once they are
  // gone.
  SendMessage(handle, WM_DESTROY, 0, 0);
  // A copy is walked, as each child erases itself from the parent's list.
  for (HWND child : std::vector<HWND>(w->children)) DestroyWindow(child);
  SendMessage(handle, WM_NCDESTROY, 0, 0);

  if (w->IsChild()) {
    if (Window* parent = Find(w->parent)) std::erase(parent->children, handle);
  } else {
    std::erase(WindowSystem().topLevel, handle);
  }
  if (w->menu && !w->IsChild()) menu::DestroyMenuTree(w->menu);
  if (w->systemMenu) menu::DestroyMenuTree(w->systemMenu);
  w->menu = w->systemMenu = nullptr;
  platform::gdi::DetachSurface(&w->buffer);
  w->buffer.Resize(0, 0);
  if (WindowSystem().mouseTarget == handle) WindowSystem().mouseTarget = nullptr;
  if (WindowSystem().focus == handle) WindowSystem().focus = nullptr;
  ForgetCaretOf(handle);

  uint16_t number = handles::Number(handle);
  auto it = WindowSystem().windows.find(number);
  // The record is kept in the graveyard, not freed, so callers further up the stack that still
  // hold a reference, such as a ShowWindow whose message led here, do not read freed memory.
  WindowSystem().graveyard.push_back(std::move(it->second));
  WindowSystem().windows.erase(it);
  handles::Release(number);

  // The next window is chosen only after this one has left the window lists and the table.
  ActivateNextAfter(handle);
  paint::ShowNow(wasVisible);
  return TRUE;
}

// False from the moment destruction begins, even while WM_DESTROY is being handled.
BOOL WINAPI IsWindow(HWND handle) {
  Window* w = Find(handle);
  return w && !w->destroyed;
}

// A top-level window answers with its owner, which is null when it has none.
HWND WINAPI GetParent(HWND handle) {
  Window* w = Find(handle);
  if (!w) return nullptr;
  return w->IsChild() ? w->parent : w->owner;
}

BOOL WINAPI SetWindowText(HWND handle, LPCSTR text) {
  if (!Find(handle)) return FALSE;
  SendMessage(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
  return TRUE;
}

int WINAPI GetWindowText(HWND handle, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Terminated up front, so an unknown window or a handler that writes nothing leaves an empty
  // string.
  buffer[0] = '\0';
  if (!Find(handle)) return 0;
  return static_cast<int>(SendMessage(handle, WM_GETTEXT,
                                      static_cast<WPARAM>(std::min(size, 0xFFFF)),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLength(HWND handle) {
  return static_cast<int>(SendMessage(handle, WM_GETTEXTLENGTH, 0, 0));
}

}  // extern "C"
