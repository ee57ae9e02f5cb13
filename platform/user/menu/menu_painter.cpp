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

// Being lit wins over being greyed: a greyed item under the selection takes the highlight colours.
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
    bool lit = (t.active && !t.system && !t.floating && t.window == window.handle && t.bar == i) ||
               (item.flags & MF_HILITE);
    ItemColors c = ColorsFor(item, lit);
    LabelText label = StripMnemonic(item.text);
    // A mark on a bar item is kept, and reported by GetMenuState, but not drawn: the bar has no
    // column for it.
    inside.Put(cell.left, cell.top, ' ', c.fg, c.bg);
    int x = inside.Text(cell.left + 1, cell.top, label.text, c.fg, c.bg, 0, label.mnemonicAt);
    inside.Put(x, cell.top, ' ', c.fg, c.bg);
  }
}

namespace {

void DrawPopup(const paint::Canvas& canvas, int level) {
  Menu* menu = FindMenu(OpenPopupAt(level));
  if (!menu) return;
  RECT box = OpenPopupRectAt(level);
  uint32_t fg = gdi::SysCellColor(COLOR_MENUTEXT), bg = gdi::SysCellColor(COLOR_MENU);
  canvas.Fill(box, fg, bg);
  paint::DrawBox(canvas, box, fg, bg, false);

  const int lit = LitItemAt(level);
  for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
    const MenuItem& item = menu->items[i];
    RECT cell = PopupItemRectAt(level, i);
    int y = cell.top;
    // A column begun by MF_MENUBARBREAK has a line before it.
    if ((item.flags & MF_MENUBARBREAK) && cell.left > box.left + 1)
      for (int row = box.top + 1; row < box.bottom - 1; ++row)
        canvas.Put(cell.left - 1, row, display::kBoxVertical, fg, bg);
    if (item.flags & MF_SEPARATOR) {
      // Joined to the frame where the column meets it.
      if (cell.left == box.left + 1) canvas.Put(box.left, y, display::kBoxTeeLeft, fg, bg);
      for (int x = cell.left; x < cell.right; ++x)
        canvas.Put(x, y, display::kBoxHorizontal, fg, bg);
      if (cell.right == box.right - 1) canvas.Put(box.right - 1, y, display::kBoxTeeRight, fg, bg);
      continue;
    }
    ItemColors c = ColorsFor(item, lit == i || (item.flags & MF_HILITE));
    canvas.Fill(cell, c.fg, c.bg);
    if (item.flags & MF_CHECKED) canvas.Put(cell.left, y, display::kCheckMark, c.fg, c.bg);
    const ItemText text = SplitItemText(item.text);
    canvas.Text(cell.left + 1, y, text.label.text, c.fg, c.bg, 0, text.label.mnemonicAt);
    if (!text.shortcut.empty())
      canvas.Text(PopupShortcutColumnAt(level, i), y, text.shortcut, c.fg, c.bg);
    // A popup item's arrow stands at its end, where the cascade opens.
    if (item.popup) canvas.Put(cell.right - 2, y, display::kArrowRight, c.fg, c.bg);
  }
}

}  // namespace

// The popup and its cascades, each over the one it opened from.
void DrawOpenMenus(const paint::Canvas& canvas) {
  for (int level = 0; level < OpenLevels(); ++level) DrawPopup(canvas, level);
}

}  // namespace platform::user::menu
