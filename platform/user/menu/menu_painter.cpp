#include "gdi/gdi_internal.h"
#include "user/menu/menu.h"
#include "user/menu/menu_tracking.h"
#include "user/state.h"
#include "user/text_util.h"
#include "user/paint/paint.h"

namespace platform::user::menu {
namespace {

struct ItemColors {
  uint32_t fg, bg;
};

ItemColors ColorsFor(const MenuItem& item, bool lit) {
  if (lit) return {gdi::SysCellColor(COLOR_HIGHLIGHTTEXT), gdi::SysCellColor(COLOR_HIGHLIGHT)};
  uint32_t fg = gdi::SysCellColor(ItemUsable(item) ? COLOR_MENUTEXT : COLOR_GRAYTEXT);
  return {fg, gdi::SysCellColor(COLOR_MENU)};
}

}  // namespace

void DrawMenuBar(const paint::Canvas& canvas, const Window& window) {
  RECT bar = MenuBarRect(window);
  Menu* menu = FindMenu(window.menu);
  if (IsEmpty(bar) || !menu) return;
  paint::Canvas inside = canvas.Clipped(bar);
  inside.Fill(bar, gdi::SysCellColor(COLOR_MENUTEXT), gdi::SysCellColor(COLOR_MENU));
  const MenuTracking& t = Tracking();
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const MenuItem& item = menu->items[i];
    RECT cell = BarItemRect(window.handle, i);
    if (IsEmpty(cell)) break;
    bool lit = t.active && !t.system && !t.floating && t.window == window.handle && t.bar == i;
    ItemColors c = ColorsFor(item, lit);
    LabelText label = StripMnemonic(item.text);
    // A mark on a bar item is kept, and reported by GetMenuState, but not drawn: the bar has no
    // column for it.
    inside.Put(cell.left, cell.top, ' ', c.fg, c.bg);
    int x = inside.Text(cell.left + 1, cell.top, label.text, c.fg, c.bg, 0, label.mnemonicAt);
    inside.Put(x, cell.top, ' ', c.fg, c.bg);
  }
}

void DrawOpenMenus(const paint::Canvas& canvas) {
  Menu* menu = FindMenu(OpenPopup());
  if (!menu) return;
  RECT box = OpenPopupRect();
  uint32_t fg = gdi::SysCellColor(COLOR_MENUTEXT), bg = gdi::SysCellColor(COLOR_MENU);
  canvas.Fill(box, fg, bg);
  paint::DrawBox(canvas, box, fg, bg, false);

  const MenuTracking& t = Tracking();
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const MenuItem& item = menu->items[i];
    int y = box.top + 1 + i;
    if (item.flags & MF_SEPARATOR) {
      canvas.Put(box.left, y, display::kBoxTeeLeft, fg, bg);
      for (int x = box.left + 1; x < box.right - 1; ++x)
        canvas.Put(x, y, display::kBoxHorizontal, fg, bg);
      canvas.Put(box.right - 1, y, display::kBoxTeeRight, fg, bg);
      continue;
    }
    ItemColors c = ColorsFor(item, t.item == i);
    canvas.Fill(RECT{box.left + 1, y, box.right - 1, y + 1}, c.fg, c.bg);
    if (item.flags & MF_CHECKED) canvas.Put(box.left + 1, y, display::kCheckMark, c.fg, c.bg);
    LabelText label = StripMnemonic(item.text);
    canvas.Text(box.left + 2, y, label.text, c.fg, c.bg, 0, label.mnemonicAt);
  }
}

}  // namespace platform::user::menu
