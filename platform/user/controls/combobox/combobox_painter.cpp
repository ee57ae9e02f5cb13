#include <algorithm>

#include "gdi/gdi_internal.h"
#include "user/controls/combobox/combobox.h"
#include "user/controls/listbox/listbox.h"
#include "user/geometry.h"
#include "user/state.h"

namespace platform::user::controls {

// The box's own cells: for a drop-down list the chosen string, lit while the box has the
// focus; for the drop-down kinds the arrow cell at the right end of the first row. The edit
// field and a simple box's list draw themselves.
void DrawComboBox(const paint::Canvas& canvas, const Window& window) {
  const ComboBoxState* state = StateOf<ComboBoxState>(&window);
  if (!state) return;
  const RECT r = ScreenRect(window);
  const DWORD type = ComboType(window.style);
  const uint32_t fg = gdi::SysCellColor(window.Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  const uint32_t bg = gdi::SysCellColor(COLOR_WINDOW);
  canvas.Fill(r, fg, bg);
  if (type == CBS_SIMPLE || IsEmpty(r)) return;
  const int arrow = r.right - 1;
  if (type == CBS_DROPDOWNLIST) {
    const bool focused = WindowSystem().focus == window.handle;
    const uint32_t ink = focused ? gdi::SysCellColor(COLOR_HIGHLIGHTTEXT) : fg;
    const uint32_t paper = focused ? gdi::SysCellColor(COLOR_HIGHLIGHT) : bg;
    std::string text;
    if (const ListBoxState* list = StateOf<ListBoxState>(Find(state->list));
        list && list->current >= 0 && list->current < static_cast<int>(list->items.size()))
      text = list->items[static_cast<size_t>(list->current)].text;
    const int width = std::max(0, arrow - static_cast<int>(r.left));
    text.resize(static_cast<size_t>(width), ' ');
    canvas.Text(r.left, r.top, text, ink, paper, focused ? display::kReverse : 0);
  }
  canvas.Put(arrow, r.top, display::kTriangleDown, gdi::SysCellColor(COLOR_BTNTEXT),
             gdi::SysCellColor(COLOR_BTNFACE));
}

}  // namespace platform::user::controls
