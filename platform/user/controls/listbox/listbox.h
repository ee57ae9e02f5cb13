// The list box class: a column of strings, one or many of them selected (LBS_MULTIPLESEL, each
// string on its own; LBS_EXTENDEDSEL, ranges with Shift and single strings with Ctrl) or none
// (LBS_NOSEL), kept in order (LBS_SORT), telling its parent of changes (LBS_NOTIFY), with its own
// vertical scroll bar (WS_VSCROLL) shown while the strings do not all fit. The combo box keeps its
// strings in one too.
#ifndef PLATFORM_USER_CONTROLS_LISTBOX_LISTBOX_H
#define PLATFORM_USER_CONTROLS_LISTBOX_LISTBOX_H

#include <windows.h>

#include <string>
#include <vector>

#include "user/paint/canvas.h"
#include "user/scroll_bars.h"
#include "user/window.h"

namespace platform::user::controls {

struct ListItem {
  std::string text;
  bool selected = false;  // multiple and extended selection only
  LPARAM data = 0;
};

struct ListBoxState : ClassState {
  std::vector<ListItem> items;
  // The selected string of a single-selection box (-1 for none); the caret of a multiple one.
  int current = -1;
  int anchor = -1;  // where an extended selection's range starts (-1 for none yet)
  int top = 0;      // the first string shown
  ScrollDrag drag;
  // The combo box whose strings these are: it is told of changes (whatever its parent), and a
  // click leaves the focus with it.
  HWND combo = nullptr;
};

// How the box selects: many strings (LBS_MULTIPLESEL or LBS_EXTENDEDSEL), ranges of them
// (LBS_EXTENDEDSEL), or none at all (LBS_NOSEL, which outweighs the others).
bool SelectsMany(const Window& window);
bool SelectsRanges(const Window& window);
bool SelectsNone(const Window& window);

extern const BuiltInClass kListBoxClass;
// The list a drop-down combo box drops: a list box as a top-level window of its own, so that it
// may reach past the dialog.
extern const BuiltInClass kComboListClass;

// Where the box's parts lie on the screen: the border (WS_BORDER, when there is room for one),
// the rows of strings and, while they do not all fit, the scroll bar.
struct ListBoxLayout {
  RECT rows{};  // the cells the strings are written in, one a row
  RECT bar{};   // empty when no bar shows
  bool border = false;
};
ListBoxLayout LayoutOfListBox(const Window& window, const ListBoxState& state);

// The highest string count a box takes: beyond it LB_ERRSPACE.
inline constexpr std::size_t kMaxListItems = 32767;

LRESULT CALLBACK ListBoxWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawListBox(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
