// The combo box class: an edit field (CBS_SIMPLE, CBS_DROPDOWN) or a shown choice
// (CBS_DROPDOWNLIST) over a list box of strings, the list always shown below it (simple) or
// dropped on demand (F4, Alt+Down, the arrow cell, CB_SHOWDROPDOWN) as a window of its own that
// may reach past the dialog. The CB_ messages go to the list as their LB_ twins. A dropped list
// holds the mouse capture: a press on one of its strings chooses it and closes the list, a press
// anywhere else closes it, the choice it had when it dropped put back, and goes no further; the
// keys stay with the box, which closes it on Enter (keeping the choice), Escape, F4, Alt+Up or
// Alt+Down, or the focus leaving.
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
  WNDPROC listProc = nullptr;  // the dropped list's own procedure, likewise
  int droppedRows = 0;         // the list's height when dropped, from the box's given height
  int droppedChoice = -1;      // the choice when the list dropped, put back by a press outside it
  bool dropped = false;
  bool pressOnList = false;  // a press on the dropped list's strings is being handed to it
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
