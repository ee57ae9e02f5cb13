#include "user/size_limits.h"

#include "user/geometry.h"
#include "user/state.h"

namespace platform::user {

MINMAXINFO MinMaxInfoOf(HWND handle) {
  MINMAXINFO info{};
  const int columns = WindowSystem().screen.Columns(), rows = WindowSystem().screen.Rows();
  info.ptMaxSize = POINT{columns, rows};
  info.ptMaxPosition = POINT{0, 0};
  info.ptMaxTrackSize = POINT{columns, rows};
  if (Window* w = Find(handle)) {
    // A child is maximized over its parent's client area, which is where it lives.
    if (const Window* parent = w->IsChild() ? Find(w->parent) : nullptr)
      info.ptMaxSize = POINT{ClientWidth(*parent), ClientHeight(*parent)};
    // Room for the caption's boxes and a little of its title, the menu bar's row and the frame.
    FrameLayout layout = LayoutOf(*w);
    int border = layout.frame ? 2 : 0;
    info.ptMinTrackSize =
        POINT{border + (layout.sysMenuBox ? 3 : 0) + (layout.minBox ? 3 : 0) +
                  (layout.maxBox ? 3 : 0) + 4,
              border + (layout.caption && !layout.frame ? 1 : 0) + (layout.menuBar ? 1 : 0) + 1};
  }
  SendMessage(handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

}  // namespace platform::user
