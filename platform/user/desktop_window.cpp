// The desktop window: the parent of the top-level windows, as big as the screen. It is made when
// a program first asks for it and is no top-level window itself: it is never drawn, stacked,
// activated or destroyed.
#include "user/desktop_window.h"

#include "handles/handle_table.h"
#include "user/state.h"
#include "user/window.h"

namespace platform::user {

void FitDesktopToScreen() {
  if (Window* desktop = Find(WindowSystem().desktop))
    desktop->rect = RECT{0, 0, WindowSystem().screen.Columns(), WindowSystem().screen.Rows()};
}

}  // namespace platform::user

using namespace platform::user;
namespace handles = platform::handles;

extern "C" HWND WINAPI GetDesktopWindow(void) {
  if (Find(WindowSystem().desktop)) return WindowSystem().desktop;
  uint16_t number = handles::Allocate();
  if (number == 0) return nullptr;
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = "#32769";
  windowClass->proc = DefWindowProc;
  auto desktop = std::make_unique<Window>();
  desktop->handle = handles::ToHandle<HWND>(number);
  desktop->windowClass = windowClass;
  desktop->proc = DefWindowProc;
  desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
  WindowSystem().desktop = desktop->handle;
  WindowSystem().windows[number] = std::move(desktop);
  FitDesktopToScreen();
  return WindowSystem().desktop;
}
