// The combo box class: an edit field (CBS_SIMPLE, CBS_DROPDOWN) or a shown choice
// (CBS_DROPDOWNLIST) over a list box of strings, the list always shown below it (simple) or
// dropped on demand (F4, Alt+Down, the arrow cell, CB_SHOWDROPDOWN) as a window of its own that
// may reach past the dialog. The CB_ messages go to the list as their LB_ twins.
#ifndef PLATFORM_USER_CONTROLS_COMBOBOX_COMBOBOX_H
#define PLATFORM_USER_CONTROLS_COMBOBOX_COMBOBOX_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::controls {

struct ComboBoxState : ClassState {
  HWND edit = nullptr;         // none for a drop-down list
  HWND list = nullptr;         // a child for a simple box, a top-level window for the others
  WNDPROC editProc = nullptr;  // the edit's own procedure, which the box's runs before
  int droppedRows = 0;         // the list's height when dropped, from the box's given height
  bool dropped = false;
};

extern const BuiltInClass kComboBoxClass;

// The ids a box gives its edit and its list, as the real one does.
inline constexpr UINT kComboEditId = 1001;
inline constexpr UINT kComboListId = 1000;

constexpr DWORD ComboType(DWORD style) {
  return style & 0x03;  // CBS_SIMPLE, CBS_DROPDOWN, CBS_DROPDOWNLIST
}

LRESULT CALLBACK ComboBoxWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawComboBox(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
