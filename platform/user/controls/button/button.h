// The button class: push buttons and the default one, check boxes (two- and three-state, plain or
// automatic), radio buttons (plain or automatic), group boxes.
#ifndef PLATFORM_USER_CONTROLS_BUTTON_BUTTON_H
#define PLATFORM_USER_CONTROLS_BUTTON_BUTTON_H

#include <windows.h>

#include "user/paint/canvas.h"
#include "user/window.h"

namespace platform::user::controls {

struct ButtonState : ClassState {
  bool pressed = false;        // pressed by the mouse, waiting for the release
  bool highlighted = false;    // BM_SETSTATE: drawn pushed in
  UINT check = BST_UNCHECKED;  // BST_CHECKED or BST_INDETERMINATE for the kinds that keep one
};

extern const BuiltInClass kButtonClass;

// The BS_ type of a button's style: push, default push, check box, radio button...
constexpr DWORD ButtonType(DWORD style) {
  return style & BS_TYPEMASK;
}
bool IsButton(const Window& window);
bool IsPushButton(const Window& window);   // a push button or the default one
bool IsRadioButton(const Window& window);  // plain or automatic
// The button Enter presses among the parent's children: the focused push button, or else the
// default push button; nullptr when there is neither.
HWND DefaultOrFocusedButton(HWND parent);

LRESULT CALLBACK ButtonWindowProc(HWND, UINT, WPARAM, LPARAM);
void DrawButton(const paint::Canvas& canvas, const Window& window);
// A group box's frame again over the blank cells of the controls that overlap it.
void DrawButtonOver(const paint::Canvas& canvas, const Window& window);

}  // namespace platform::user::controls

#endif
